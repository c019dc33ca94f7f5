#pragma once
#include "platform/Bitmap.h"
#include "platform/Math.h"

namespace medal {

// Textures drawn in code, so the game ships no image files.
class ProceduralTexture {
public:
    // Number of medal face designs; `MedalFace` takes 0 .. kMedalDesigns - 1 (others wrap).
    static constexpr int kMedalDesigns = 5;

    // One medal face, `size` pixels square, the medal's edge touching the square's sides. RGB is
    // the glow pattern (lines that light up with the medal glow colour), alpha the relief height
    // (the emblem stands up from the field, the rim highest). `faceShare` is the face's radius
    // over the medal's: the rim outside it stays plain.
    static Bitmap MedalFace(int design, int size, float faceShare);
    // A vertical rainbow, one full hue cycle from top to bottom, to be scrolled along v.
    static Bitmap Rainbow(int height);
    // A medal seen face on, for UI images: a white face inside a grey rim with a groove between,
    // clear outside its soft edge, so an image's colour tints it.
    static Bitmap MedalIcon(int size);
    // A lit arcade button seen face on, `width` x `height` pixels (round when square, a pill
    // when wider): a chrome bezel lit from above round a dome lit from inside, with a window's
    // highlight. Grey, so an image's colour is the colour it glows in; clear outside its edge.
    static Bitmap LitButton(int width, int height);
};

}  // namespace medal
