/*
 * Turns a quiz written in the Aiken text format into a flat list of marked lines, and guesses
 * whether a text is in that format. The parser splits the text into lines once and moves a single
 * cursor over them, question by question, appending the question line and then its options to the
 * result. Options start out marked "-", and the ANSWER line then changes one of them to "+". The
 * first departure from the expected shape throws a ToolError with the file name and line, so a
 * caller gets a complete quiz or none. The guess shares the line tests but only counts matches.
 */
#include "AikenImport.h"

#include "QuizConstants.h"
#include "QuotedText.h"
#include "ToolError.h"
#include "Translate.h"

#include <optional>

namespace {
// Matched in capitals and with the colon directly after the word: "Answer: B" or "ANSWER : B" is
// not an answer line.
constexpr std::string_view AnswerKeyword = "ANSWER:";

bool IsBlank(char Byte) { return Byte == ' ' || Byte == '\t'; }

// The line without the blanks around it, and the column where what is left begins.
struct TrimmedLine {
    // A view into the SourceLine that was trimmed, valid only as long as that line lives
    // unchanged.
    std::string_view Text;
    int Column = 1;
};

TrimmedLine Trim(const SourceLine& Line)
{
    std::string_view text = Line.Text;
    size_t lead = 0;
    while (lead < text.size() && IsBlank(text[lead]))
        ++lead;
    text.remove_prefix(lead);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // Columns count from 1: two leading blanks give column 3.
    return { text, static_cast<int>(lead) + 1 };
}

// An option line: a capital letter, "." or ")", then blanks or nothing.
std::optional<char> OptionLetter(std::string_view Text)
{
    // Letters past D are accepted on purpose of the callers' checks, which report an "E." line as
    // a fifth option or one out of order.
    if (Text.size() < 2 || Text[0] < 'A' || Text[0] > 'Z' || (Text[1] != '.' && Text[1] != ')'))
        return std::nullopt;
    // Keeps ordinary text from passing as an option: "A. Paris" and a bare "A." match, but "U.S.
    // history" does not, as an S follows the dot.
    if (Text.size() > 2 && !IsBlank(Text[2]))
        return std::nullopt;
    return Text[0];
}

bool IsAnswerLine(std::string_view Text) { return Text.starts_with(AnswerKeyword); }

// Good for one Parse call, since the cursor and the collected quiz are not reset. The file name is
// held by reference, so the caller's string must outlive the parser.
class AikenParser {
public:
    AikenParser(std::string_view Text, const std::string& FileName)
        : m_Lines(SplitSourceLines(Text))
        , m_FileName(FileName)
    {
    }

    std::vector<SourceLine> Parse()
    {
        int questions = 0;
        SkipBlankLines();
        while (m_Next < m_Lines.size()) {
            ++questions;
            // Checked before parsing, so an extra question is reported at its first line whatever
            // follows it.
            if (questions > QuestionsPerQuiz)
                Fail(CurrentLine(), Tr("a ninth question starts here; a quiz holds exactly 8"));
            ParseQuestion(questions);
            SkipBlankLines();
        }
        if (questions < QuestionsPerQuiz)
            Fail(LastTextLine(),
                TrN("the file ends after {1} question; a quiz needs exactly 8",
                    "the file ends after {1} questions; a quiz needs exactly 8", questions,
                    questions));
        return m_Quiz;
    }

private:
    void ParseQuestion(int Number)
    {
        const SourceLine& first = m_Lines[m_Next];
        const TrimmedLine text = Trim(first);
        if (OptionLetter(text.Text))
            Fail(first.Line,
                Tr("question {1} starts with an option; its question line is missing", Number));
        if (IsAnswerLine(text.Text))
            Fail(first.Line,
                Tr("question {1} starts with an ANSWER line; its question line is missing",
                    Number));
        m_Quiz.push_back({ {}, std::string(text.Text), first.Line, text.Column });
        ++m_Next;

        // An index rather than a pointer or reference, because the pushes below may reallocate
        // m_Quiz.
        const size_t firstOption = m_Quiz.size();
        int options = 0;
        // Blank lines are skipped only between questions; here one ends the options like any other
        // line that is not an option.
        while (m_Next < m_Lines.size()) {
            const SourceLine& line = m_Lines[m_Next];
            const TrimmedLine option = Trim(line);
            const auto letter = OptionLetter(option.Text);
            if (!letter)
                break;
            // Comes before the letter check, so that any option after the fourth is reported as
            // one too many, not as a wrong letter.
            if (options == AnswersPerQuestion)
                Fail(line.Line,
                    Tr("question {1} has a fifth option {2}; a quiz question has exactly 4 (A to "
                       "D)",
                        Number, Quoted(option.Text.substr(0, 2))));
            // Letters must run from A without gaps: after one option B is expected, so "C." there
            // fails.
            const char expected = static_cast<char>('A' + options);
            if (*letter != expected)
                Fail(line.Line,
                    Tr("question {1} has option {2} where {3} should come", Number,
                        Quoted(option.Text.substr(0, 2)),
                        Quoted(std::string(1, expected) + option.Text[1])));
            std::string_view answer = option.Text.substr(2);
            size_t lead = 0;
            while (lead < answer.size() && IsBlank(answer[lead]))
                ++lead;
            // The column points at the answer's text, not its letter. For "B)  Paris" it is 1 + 2
            // + 2 = 5. An option with nothing after the letter gives an empty answer.
            m_Quiz.push_back({ "-", std::string(answer.substr(lead)), line.Line,
                option.Column + 2 + static_cast<int>(lead) });
            ++options;
            ++m_Next;
        }

        if (m_Next == m_Lines.size() || !IsAnswerLine(Trim(m_Lines[m_Next]).Text)) {
            // At the end of the text the cursor names no line, so the last one is used; it exists
            // because the question line was already read.
            const int line = m_Next == m_Lines.size() ? m_Lines.back().Line : CurrentLine();
            if (options == 0 && m_Next < m_Lines.size())
                Fail(line,
                    Tr("question {1} goes on past its first line; the question must be one line, "
                       "followed by option \"A.\"",
                        Number));
            if (options < AnswersPerQuestion)
                FailOptionCount(line, Number, options);
            Fail(line, Tr("question {1} has no \"ANSWER:\" line after its options", Number));
        }
        const SourceLine& answerLine = m_Lines[m_Next];
        if (options < AnswersPerQuestion)
            FailOptionCount(answerLine.Line, Number, options);
        std::string_view key = Trim(answerLine).Text.substr(AnswerKeyword.size());
        while (!key.empty() && IsBlank(key.front()))
            key.remove_prefix(1);
        // The size test comes first, so key[0] is not read from an empty key. Lowercase letters
        // are refused.
        if (key.size() != 1 || key[0] < 'A' || key[0] > 'D')
            Fail(answerLine.Line,
                key.empty()
                    ? Tr("the ANSWER of question {1} is empty; it must name one of its options, A "
                         "to D",
                        Number)
                    : Tr("the ANSWER of question {1} is {2}; it must name one of its options, A to "
                         "D",
                        Number, Quoted(key)));
        // The option count was checked above, so A to D stay within this question's entries: "C"
        // marks firstOption + 2.
        m_Quiz[firstOption + size_t(key[0] - 'A')].Marker.assign(1, '+');
        ++m_Next;
    }

    void SkipBlankLines()
    {
        while (m_Next < m_Lines.size() && Trim(m_Lines[m_Next]).Text.empty())
            ++m_Next;
    }

    // Needs the cursor to stand on a line; callers check m_Next against the end first.
    int CurrentLine() const { return m_Lines[m_Next].Line; }

    // Searches backwards, so that a quiz that ends early is reported at its last written line, not
    // at trailing blank ones. A text with no such line gives 1.
    int LastTextLine() const
    {
        for (auto line = m_Lines.rbegin(); line != m_Lines.rend(); ++line)
            if (!Trim(*line).Text.empty())
                return line->Line;
        return 1;
    }

    [[noreturn]] void FailOptionCount(int Line, int Number, int Options) const
    {
        Fail(Line,
            TrN("question {1} has {2} option; a quiz question has exactly 4 (A to D)",
                "question {1} has {2} options; a quiz question has exactly 4 (A to D)", Options,
                Number, Options));
    }

    // Always throws, which is why callers go on after it without a return.
    [[noreturn]] void Fail(int Line, const std::string& Message) const
    {
        throw ToolError(m_FileName, Line, 0, Message);
    }

    std::vector<SourceLine> m_Lines;
    const std::string& m_FileName;
    size_t m_Next = 0;
    std::vector<SourceLine> m_Quiz;
};
}

std::vector<SourceLine> ImportAiken(std::string_view Text, const std::string& FileName)
{
    return AikenParser(Text, FileName).Parse();
}

// Unlike the parser, it throws no error of its own for malformed questions and looks at neither
// order nor question count.
bool LooksLikeAiken(std::string_view Text)
{
    int answers = 0;
    int options = 0;
    for (const SourceLine& line : SplitSourceLines(Text)) {
        const std::string_view text = Trim(line).Text;
        // Tests the untrimmed line: a "+" in the first column rules the format out at once,
        // whatever was counted before.
        if (line.Text.starts_with('+'))
            return false;
        if (IsAnswerLine(text)) {
            std::string_view key = text.substr(AnswerKeyword.size());
            while (!key.empty() && IsBlank(key.front()))
                key.remove_prefix(1);
            if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'D')
                ++answers;
        } else if (OptionLetter(text)) {
            ++options;
        }
    }
    // Asks for two options per valid answer on average, over the whole text: 8 answers need at
    // least 16 option lines. An incomplete quiz can thus still be recognised and get the parser's
    // exact message.
    return answers > 0 && options >= 2 * answers;
}
