#pragma once

#include "ButtonFace.h"
#include "FontCharset.h"
#include "Graphics.h"
#include "ProgramText.h"
#include "TFont.h"
#include "TextLayout.h"

#include <string>
#include <variant>
#include <vector>

// A form's stored description: the window's settings, then its controls in the order they are
// created (a later control lies above an earlier one), handlers named as the form publishes them.
// Pictures and glyphs name images in the program's resources; captions and hints are the
// program's own 8-bit text.

struct FontDescription {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    TFontStyles Style = 0;
};

struct BoundsDescription {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct LabelDescription {
    std::string Name;
    BoundsDescription Bounds;
    ProgramText Caption;
    TColor Color = clBtnFace;
    bool ParentColor = true;
    bool Transparent = false;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    bool WordWrap = false;
    bool AutoSize = true;
    bool ParentFont = true;
    FontDescription Font;
};

struct BitBtnDescription {
    std::string Name;
    BoundsDescription Bounds;
    ProgramText Caption;
    bool Enabled = true;
    int TabOrder = 0;
    std::string OnClick;
    std::string Glyph;
    TButtonLayout Layout = blGlyphLeft;
    int Spacing = 4;
    int Margin = -1;
    int NumGlyphs = 1;
    bool ParentFont = true;
    FontDescription Font;
};

struct ImageDescription {
    std::string Name;
    BoundsDescription Bounds;
    bool Visible = true;
    std::string Picture;
    ProgramText Hint;
    bool ShowHint = false;
    bool ParentShowHint = true;
    bool Transparent = false;
};

using ControlDescription = std::variant<LabelDescription, BitBtnDescription, ImageDescription>;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;

struct FormDescription {
    std::string Name;
    int Left = 0;
    int Top = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    ProgramText Caption;
    TColor Color = clBtnFace;
    FontDescription Font;
    // False: OnCreate runs once the whole description, controls included, is loaded.
    bool OldCreateOrder = false;
    std::string OnCreate;
    std::string OnMouseMove;
    int PixelsPerInch = 96;
    int TextHeight = 13;
    bool Visible = false;
    std::vector<ControlDescription> Controls;
};
