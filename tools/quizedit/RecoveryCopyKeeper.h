#pragma once

#include "Peers.h"
#include "RecoveryKeeper.h"

#include <memory>
#include <string>

// The recovery copy of Document kept at Path (RecoveryCopy.h): written a second after the last
// change while the document has changes not saved, so that typing is not slowed by a write each
// keystroke; a copy that cannot be written is tried again at the next change. Needs the forms
// backend's timers.
class RecoveryCopyKeeper final : public RecoveryKeeper {
public:
    RecoveryCopyKeeper(const QuizDocument& Document, std::string Path);

    void Changed() override;
    void Discard() override;
    std::optional<RecoveryOffer> Offer() const override;
    QuizDocument Restore() const override;

private:
    void Keep();

    const QuizDocument& m_Document;
    std::string m_Path;
    std::unique_ptr<ITimer> m_Timer;
};

// The keeper for an editor whose copy goes to Path: none when Path is empty.
std::unique_ptr<RecoveryKeeper> KeeperAt(const QuizDocument& Document, const std::string& Path);
