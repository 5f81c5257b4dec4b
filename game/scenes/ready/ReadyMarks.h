// The cursors and marks every preparation phase draws over its windows, and
// the small steps the phases share.
#pragma once

struct CURSOR_MEMORY;
struct SD;
class INPUT_CLASS;

SD* ReadyBackBuffer();
const INPUT_CLASS& ReadyInput();
// A record missing from the stack (null) draws nothing.
void DrawReadyArrow(const CURSOR_MEMORY* at);
void DrawHeldMark(const CURSOR_MEMORY* at);
void DrawGridCursor(const CURSOR_MEMORY* at);
void DrawHeldGridMark(const CURSOR_MEMORY* at);
void DrawListCursor(const CURSOR_MEMORY* at);
// The party grid's cursor moved by this frame's keys, with its sound: the
// roster index under it.
int MoveOverPartyGrid();
// The refusal sound; nothing else changes.
void Refuse();
// A window with the text centred on the screen, sized to it.
void DrawCentredMessage(const char* text);
