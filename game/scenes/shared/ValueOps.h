// The value operators that battle rules and event actions share: set, add,
// subtract, multiply, divide, remainder and percent of an int with clamping,
// the comparisons of conditions, and an add that reports what it changed.
#pragma once

// Operators of OperateValue.
enum VALUE_OP {
    VALUE_OP_SET = 0,
    VALUE_OP_ADD = 1,
    VALUE_OP_SUB = 2,
    VALUE_OP_MUL = 3,
    VALUE_OP_DIV = 4,
    VALUE_OP_MOD = 5,
    VALUE_OP_PERCENT = 6,
};

// *v op a, then clamped to [min, max]; a product beyond the int range
// saturates, a division or remainder by 0 leaves *v as it was.
void OperateValue(int* v, int a, int op, int min, int max);
// The same, with a first taken as a percentage of base when the low byte of
// percentFlag is set.
void OperateValueRate(int* v, int a, int op, int percentFlag, int base, int min, int max);

// 0 a == b, 1 a != b, 2 a >= b, 3 a <= b, 4 a > b, 5 a < b, 6 |a| divisible
// by b (b 0 counts as divisible), 7 not divisible; any other code false.
int CompareValue(int a, int b, int op);

// *p + a, held at the bound it passed in [min, max]; *change (when given)
// is the new value minus the old one. Returns the new value.
int AddClampDelta(int* p, int a, int min, int max, int* change);
