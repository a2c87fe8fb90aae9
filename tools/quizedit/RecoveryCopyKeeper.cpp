#include "RecoveryCopyKeeper.h"

#include "FormsBackend.h"
#include "ToolError.h"

#include <utility>

RecoveryCopyKeeper::RecoveryCopyKeeper(const QuizDocument& Document, std::string Path)
    : m_Document(Document)
    , m_Path(std::move(Path))
    , m_Timer(FormsBackend().CreateTimer([this] { Keep(); }))
{
}

void RecoveryCopyKeeper::Changed() { m_Timer->Start(1000); }

void RecoveryCopyKeeper::Discard() { RemoveRecoveryCopy(m_Path); }

std::optional<RecoveryOffer> RecoveryCopyKeeper::Offer() const { return FindRecoveryCopy(m_Path); }

QuizDocument RecoveryCopyKeeper::Restore() const { return RestoreRecoveryCopy(m_Path); }

void RecoveryCopyKeeper::Keep()
{
    if (!m_Document.IsDirty())
        return;
    try {
        WriteRecoveryCopy(m_Document, m_Path);
    } catch (const ToolError&) {
        // The next change tries again; the editing goes on meanwhile.
    }
}

std::unique_ptr<RecoveryKeeper> KeeperAt(const QuizDocument& Document, const std::string& Path)
{
    if (Path.empty())
        return std::make_unique<RecoveryKeeper>();
    return std::make_unique<RecoveryCopyKeeper>(Document, Path);
}
