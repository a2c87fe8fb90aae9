/*
 * Turns the quiz source into questions: opening resets the key position, and the lines are then
 * decoded strictly in file order, because decoding one line moves the position that the next
 * depends on.
 */
#include "QuizReader.h"

#include "LineScrambler.h"

#include <utility>

void QuizReader::OpenQuizFile()
{
    m_KeyPos = 1;
    if (m_Source.IsBytes())
        m_QuizFile.ResetFromBytes(m_Source.PathOrBytes());
    else
        m_QuizFile.Reset(m_Source.PathOrBytes());
}

QuizQuestion QuizReader::ReadQuestion()
{
    QuizQuestion question;
    question.Text = DecodeLine(m_QuizFile.ReadLn());
    for (int32_t i = 1; i <= AnswersPerQuestion; ++i) {
        std::string line = DecodeLine(m_QuizFile.ReadLn());
        if (!line.empty() && line.front() == '+')
            question.Marked = i;
        // The first byte goes whatever it is, so "+Yes" and "-Yes" both become "Yes"; an empty
        // line has none to drop.
        if (!line.empty())
            line.erase(0, 1);
        question.Answer(i) = std::move(line);
    }
    return question;
}

void QuizReader::CloseQuizFile() { m_QuizFile.Close(); }

std::string QuizReader::DecodeLine(std::string Line)
{
    return ::DecodeLine(std::move(Line), m_KeyPos);
}
