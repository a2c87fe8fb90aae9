#include "ExitStatus.h"

#include "ToolError.h"
#include "UsageError.h"

#include <exception>

int ExitStatusOf(const std::function<int()>& Command, std::ostream& Errors)
{
    try {
        return Command();
    } catch (const UsageError& error) {
        Errors << "quizpack: " << error.what() << '\n';
        return 2;
    } catch (const ToolError& error) {
        // A problem at a place in a file names that place instead of the tool.
        Errors << (error.Line() > 0 ? "" : "quizpack: ") << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        Errors << "quizpack: " << error.what() << '\n';
        return 1;
    }
}
