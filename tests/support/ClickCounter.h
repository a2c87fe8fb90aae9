#pragma once

#include "TLabel.h"

#include <memory>

// Counts the runs of a label's click handler from now on; the handler goes on running as before.
inline std::shared_ptr<const int> CountClicks(TLabel& Label)
{
    auto clicks = std::make_shared<int>(0);
    const TNotifyEvent handler = Label.OnClick;
    Label.OnClick = [clicks, handler](TObject* Sender) {
        ++*clicks;
        handler(Sender);
    };
    return clicks;
}
