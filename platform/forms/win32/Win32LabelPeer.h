#pragma once

#include "Win32FormPeer.h"

class TLabel;

// A label drawn by its form: its box filled with its colour unless transparent, then the lines
// TLabel::TextLines() gives, each in the label's font, read as the program's 8-bit text.
class Win32LabelPeer final : public Win32WindowlessPeer {
public:
    explicit Win32LabelPeer(TLabel& Label);
    void Paint(HDC Context, const RECT& Box) override;

private:
    TLabel& m_Label;
};
