#pragma once

#include "QtFormPeer.h"

class TLabel;

// Paints a label: its box in its colour, then the lines of its caption as the label laid them
// out, each in the label's font and alignment.
class QtLabelPeer final : public QtWindowlessPeer {
public:
    explicit QtLabelPeer(TLabel& Label);
    void Paint(QPainter& Painter) override;

private:
    TLabel& m_Label;
};
