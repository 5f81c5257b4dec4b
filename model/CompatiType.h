// Compatibility types ("相性タイプ") and their influences ("相性") on actions
// against other types.
#pragma once

#include "common/Serial.h"

// Stored as read from a file: any int is a value of the type.
enum INFL_PARAM : int {
    INFL_PARAM_HIT = 0,       // "命中率"
    INFL_PARAM_CRITICAL = 1,  // "必殺率"
    INFL_PARAM_DAMAGE = 2,    // "ダメージ"
};

enum INFL_OP : int {
    INFL_OP_SET = 0,      // "＝"
    INFL_OP_ADD = 1,      // "＋"
    INFL_OP_SUB = 2,      // "－"
    INFL_OP_MUL = 3,      // "×"
    INFL_OP_DIV = 4,      // "÷"
    INFL_OP_MOD = 5,      // "÷ X の余り"
    INFL_OP_PERCENT = 6,  // "X ％"
};

class cInfl : public cSerial {
public:
    int m_nTarget = 0;  // index of the compatibility type it applies against
    INFL_PARAM m_eParam = INFL_PARAM_HIT;
    INFL_OP m_eOp = INFL_OP_SET;
    int m_nOperand = 0;

    cInfl();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
};

class cCompatiType : public cSerial {
public:
    STRING_CLASS m_sName;
    int m_bCategSymbol = 0;
    int m_nSymbol = 0;
    VECTOR_CLASS<cInfl> m_Infl;

    cCompatiType() { Init(); }
    void Init();
    // Drops every influence aimed at no type of a list of `types` types.
    void Normalize(size_t types);
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    int Read(HANDLE file) override;
};

// Every type's influences against the list the type belongs to: a type read
// or written alone cannot know how many types its list holds, so the list's
// reader and writer fit them.
void NormalizeCompatiTypes(VECTOR_CLASS<cCompatiType>* types);
