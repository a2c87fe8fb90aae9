#include "AttemptJson.h"

#include "FixedDigits.h"

// Written by hand, in the layout a JSON library's pretty printer gives (a tab an indent): the
// student's exe writes one small object, and a library's serializer with the formatted printing
// behind it would be a third of its size. The teachers' tools read it with the library.

const char* AttemptGradeName(ResultGrade Grade)
{
    switch (Grade) {
    case ResultGrade::Excellent:
        return "Excellent";
    case ResultGrade::Good:
        return "Good";
    case ResultGrade::Poor:
        break;
    }
    return "Poor";
}

namespace {
// How many bytes the UTF-8 sequence at Text[At] takes, 0 when it is no well-formed one (an
// overlong form, a surrogate, above U+10FFFF, cut short); Bad is then where it went wrong.
size_t SequenceLength(std::string_view Text, size_t At, size_t& Bad)
{
    const auto byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char lead = byte(At);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        Bad = At;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const size_t at = At + i;
        const unsigned char from = i == 1 ? low : 0x80, to = i == 1 ? high : 0xBF;
        if (at >= Text.size() || byte(at) < from || byte(at) > to) {
            Bad = at;
            return 0;
        }
    }
    return length;
}

// Text as a JSON string. Each ill-formed sequence becomes one U+FFFD, and the byte that broke
// a sequence begins the next one.
void AppendString(std::string& Out, std::string_view Text)
{
    Out.push_back('"');
    size_t at = 0;
    while (at < Text.size()) {
        const unsigned char c = static_cast<unsigned char>(Text[at]);
        if (c >= 0x80) {
            size_t bad = at;
            const size_t length = SequenceLength(Text, at, bad);
            if (length != 0) {
                Out.append(Text.substr(at, length));
                at += length;
            } else {
                Out.append("\xEF\xBF\xBD");
                at = bad == at ? at + 1 : bad;
            }
            continue;
        }
        ++at;
        switch (c) {
        case '"':
            Out.append("\\\"");
            break;
        case '\\':
            Out.append("\\\\");
            break;
        case '\b':
            Out.append("\\b");
            break;
        case '\f':
            Out.append("\\f");
            break;
        case '\n':
            Out.append("\\n");
            break;
        case '\r':
            Out.append("\\r");
            break;
        case '\t':
            Out.append("\\t");
            break;
        default:
            if (c < 0x20) {
                Out.append("\\u");
                AppendHex(Out, c, 4);
            } else {
                Out.push_back(static_cast<char>(c));
            }
        }
    }
    Out.push_back('"');
}

// The members of one object, each on a line of its own at Depth tabs.
class ObjectWriter {
public:
    ObjectWriter(std::string& Out, int Depth)
        : m_Out(Out)
        , m_Depth(Depth)
    {
        m_Out.push_back('{');
    }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;
    ~ObjectWriter()
    {
        m_Out.push_back('\n');
        m_Out.append(static_cast<size_t>(m_Depth), '\t');
        m_Out.push_back('}');
    }

    // Starts the member Key; its value is appended next.
    std::string& Key(std::string_view Key)
    {
        m_Out.append(m_First ? "\n" : ",\n");
        m_First = false;
        m_Out.append(static_cast<size_t>(m_Depth) + 1, '\t');
        AppendString(m_Out, Key);
        m_Out.append(": ");
        return m_Out;
    }
    void Number(std::string_view Name, int64_t Value) { AppendDecimal(Key(Name), Value); }
    void Text(std::string_view Name, std::string_view Value) { AppendString(Key(Name), Value); }
    void Flag(std::string_view Name, bool Value) { Key(Name).append(Value ? "true" : "false"); }

private:
    std::string& m_Out;
    int m_Depth;
    bool m_First = true;
};

void AppendAnswers(std::string& Out, const std::vector<AttemptAnswer>& Answers)
{
    if (Answers.empty()) {
        Out.append("[]");
        return;
    }
    Out.push_back('[');
    for (size_t i = 0; i < Answers.size(); ++i) {
        Out.append(i == 0 ? "\n\t\t" : ",\n\t\t");
        ObjectWriter answer(Out, 2);
        answer.Number("question", Answers[i].Question);
        answer.Number("chosen", Answers[i].Chosen);
        answer.Flag("right", Answers[i].Right);
        answer.Number("seconds", Answers[i].Seconds);
    }
    Out.append("\n\t]");
}
}

std::string WriteAttemptJson(const Attempt& Value)
{
    std::string text;
    {
        ObjectWriter root(text, 0);
        root.Text("format", AttemptFormatName);
        root.Number("version", Value.Version);
        root.Text("quiz", Value.Quiz);
        root.Text("student", Value.Student);
        root.Text("computer", Value.Computer);
        root.Text("account", Value.Account);
        root.Text("started", Value.Started);
        root.Text("ended", Value.Ended);
        root.Flag("finished", Value.Finished);
        AppendAnswers(root.Key("answers"), Value.Answers);
        root.Number("right", Value.Right);
        if (Value.Grade)
            root.Text("grade", AttemptGradeName(*Value.Grade));
        else
            root.Key("grade").append("null");
    }
    text.push_back('\n');
    return text;
}
