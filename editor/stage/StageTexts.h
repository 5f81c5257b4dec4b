// The row and item texts of the stage dialogs, and the choice lists they
// build from the project: the placed enemies, the movement-AI entries, the
// position groups, the heal skills of a skill group and the destinations.
// Pure.
#pragma once

#include <string>

#include "common/Containers.h"
#include "common/Serial.h"

class cPutEnemy;
class cMoveAI;
class cGroupPos;

// "(--,--) 未設定", "(x,y) 未設定", or the group, cell, enemy number, name
// and level of the placed enemy's enemy.
void PutEnemyText(std::string& text, const cPutEnemy& enemy);
// Range, target and action ("で", "に"), the heal skill's name for action
// 2, and "   ※条件あり" when any condition is on; no text for an unknown
// action.
void MoveAIText(std::string& text, const cMoveAI& entry);
// "%-8s 中心座標(%d,%d)": the name padded to eight, the centre.
void GroupPosText(std::string& text, const cGroupPos& group);

// The skills of skill group g from index 1 on whose kind is kind: "%d %s"
// (index, name) and, in the value map, the skill's number. Empty for a
// group the project does not have.
void SkillNamesOfKind(VECTOR_CLASS<STRING_CLASS>& names, VECTOR_CLASS<int>& values, int g, int kind);
// The stage's position groups from 1 on that hold fewer than five cells:
// "%d %s" (index, name), the index in the value map.
void DestinationNames(VECTOR_CLASS<STRING_CLASS>& names, VECTOR_CLASS<int>& values);
// The position groups from 1 on, "%02d %s", optionally after a first text
// standing for group 0.
void GroupNames(VECTOR_CLASS<STRING_CLASS>& names, const char* firstText);
