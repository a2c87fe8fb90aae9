#include "ClassQuizProgram.h"

#include "AttemptDelivery.h"
#include "AttemptPost.h"
#include "AttemptRecorder.h"
#include "BackgroundWork.h"
#include "DeliveryLine.h"
#include "FormsBackend.h"
#include "NameForm.h"
#include "NativeFile.h"
#include "QuizFileSource.h"
#include "QuizProgram.h"
#include "Sha256.h"
#include "TApplication.h"
#include "Unit1.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace {
constexpr int64_t PollMilliseconds = 40;

// The packed quiz's bytes, for its fingerprint; empty when they cannot be read, in which case the
// test window reports the quiz's own error. Opened as the quiz reader opens it.
std::string QuizBytes()
{
    NativeFile::Handle file = NativeFile::NoHandle;
    if (NativeFile::OpenForReading(QuizFileSource::DefaultFileName, file) != 0)
        return {};
    std::string bytes;
    char block[16384];
    size_t got = 0;
    while (NativeFile::Read(file, block, sizeof block, got) == 0 && got > 0)
        bytes.append(block, got);
    NativeFile::Close(file);
    return bytes;
}

// The name window until the student starts (the name typed) or closes it (empty).
std::string AskStudentName()
{
    std::string name;
    TApplication application;
    Application->Initialize();
    TNameForm* form = nullptr;
    Application->CreateForm(form);
    form->OnStart = [&name, form](const std::string& Typed) {
        name = Typed;
        form->Close();
    };
    Application->ShowMainForm();
    // A window whose making failed has reported it and has no field.
    if (form->Edit1 != nullptr)
        form->Edit1->Select(0, 0);
    Application->Run();
    return name;
}

// One delivery of the attempt under way, its result once it is done.
struct Delivery {
    explicit Delivery(const std::string& Folder, const Attempt& Value)
        : Result(std::make_shared<AttemptPostResult>())
        , Work([Folder, Value, result = Result] { *result = PostAttempt(Folder, Value); })
    {
    }
    std::shared_ptr<AttemptPostResult> Result;
    BackgroundWork Work;
};
}

int ClassQuizProgram(const ResultsSettings& Settings)
{
    const std::string folder = Settings.Folder;
    BackgroundWork flush([folder] { DeliverPendingAttempts(folder); });

    Attempt identity;
    identity.Student = AskStudentName();
    if (identity.Student.empty()) {
        flush.WaitFor(CloseWaitBound);
        return 0;
    }
    identity.Quiz = QuizFingerprint(QuizBytes());
    identity.Computer = ComputerName();
    identity.Account = AccountName();
    AttemptRecorder recorder(std::move(identity), AttemptRecorder::SystemClock());

    TApplication application;
    std::optional<Delivery> delivery;
    std::unique_ptr<ITimer> poll;
    CreateQuizWindow();
    TForm1* window = Form1;
    window->OnAnswerConfirmed
        = [&recorder](const PassOutcome::Answer& Answer) { recorder.AnswerConfirmed(Answer); };
    window->OnPassEnded = [&](const PassOutcome& Outcome) {
        recorder.PassEnded(Outcome);
        delivery.emplace(folder, recorder.Current());
        // The face is painted while the delivery runs; the line follows once it has ended.
        poll = FormsBackend().CreateTimer([&] {
            if (!delivery->Work.Done()) {
                poll->Start(PollMilliseconds);
                return;
            }
            const ProgramText line = DeliveryLine(*delivery->Result, !folder.empty());
            if (!line.Empty() && Form1 == window)
                ShowDeliveryLine(*window, line);
        });
        poll->Start(PollMilliseconds);
    };
    recorder.Started();
    const int code = Application->Run();
    if (poll)
        poll->Stop();

    const auto deadline = std::chrono::steady_clock::now() + CloseWaitBound;
    const auto left = [deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(deadline - std::chrono::steady_clock::now(),
                std::chrono::steady_clock::duration::zero()));
    };
    const Attempt last = recorder.Current();
    if (!delivery)
        delivery.emplace(folder, last);
    // A share that does not answer keeps the close waiting only so long; then the attempt is
    // kept on this computer (a copy the share may still take is set apart by the teacher's tools
    // as a duplicate, never lost).
    if (!delivery->Work.WaitFor(left()))
        PostAttempt({}, last);
    flush.WaitFor(left());
    return code;
}
