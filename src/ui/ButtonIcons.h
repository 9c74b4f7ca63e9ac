// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the main window's box buttons, drawn rather than loaded so they
// stay crisp at any size and screen scale.

#include <QPixmap>

namespace qv {

enum class ButtonGlyph {
  OpenPuzzleFile,  // folder
  Previous,        // arrow to the left
  Random,          // die
  Next,            // arrow to the right
  Create,          // sparkle
  ShowSolution,    // eye
  LoadDictionary,  // book
  Verify,          // check mark
  ResetZoom,       // magnifier with "="
  ZoomIn,          // magnifier with "+"
  ZoomOut,         // magnifier with "-"
  Undo,            // arrow curving back
};

// Every glyph, in the order above.
constexpr ButtonGlyph kAllButtonGlyphs[] = {
    ButtonGlyph::OpenPuzzleFile, ButtonGlyph::Previous,     ButtonGlyph::Random,
    ButtonGlyph::Next,           ButtonGlyph::Create,       ButtonGlyph::ShowSolution,
    ButtonGlyph::LoadDictionary, ButtonGlyph::Verify,       ButtonGlyph::ResetZoom,
    ButtonGlyph::ZoomIn,         ButtonGlyph::ZoomOut,      ButtonGlyph::Undo,
};

// A square picture sizePx device-independent pixels wide, on a transparent
// ground, rendered for the given device pixel ratio (so the pixmap holds
// sizePx * devicePixelRatio pixels and reports that ratio).
QPixmap ButtonIcon(ButtonGlyph glyph, int sizePx, qreal devicePixelRatio);

}  // namespace qv
