// One character, effect or event graphic drawn from the editor's pictures,
// and the recoloured previews: a character's or effect's whole row copied
// into a work surface with its hue, saturation and value shifted, then drawn
// frame by frame from there. Graphic 0 is "none" and draws nothing; numbers
// past the kind's sheets draw nothing either.
#pragma once

#ifdef _WIN32
class cDibSurface;

void DrawCharaGraphic(cDibSurface* target, int x, int y, int n, int frame);
void DrawEffectGraphic(cDibSurface* target, int x, int y, int n, int frame);
// Half size draws 16 x 16 and opaque.
void DrawEventGraphic(cDibSurface* target, int x, int y, int n, int halfSize);

// The work surfaces keep what was made last until the next call; the
// callers pass the character (entry 36) and effect (entry 37) work surfaces.
void MakeColoredChara(cDibSurface* dest, int n, short hue, short saturation, short value);
void MakeColoredEffect(cDibSurface* dest, int n, short hue, short saturation, short value);
void DrawColoredChara(cDibSurface* target, int x, int y, int firstFrame, int frames);
void DrawColoredEffect(cDibSurface* target, int x, int y, int frame);
#endif
