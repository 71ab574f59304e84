#pragma once

// The engine's interface pieces, which this folder's headers only point to.
namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class TextAnimator;
} // namespace engine
