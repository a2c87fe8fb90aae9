// How fast the quiz engine descrambles and reads: DecodeLine against memcpy on the same bytes,
// a whole quiz file through QuizReader, and single lines of 8 and 64 MiB through TextFile.
// Every figure is in bytes per second; bench/engine-figures.sh prints the ratios.

#include "LineScrambler.h"
#include "QuizReader.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Text bytes as a quiz file holds them: everything from 32 to 255, never a line end.
std::string QuizBytes(size_t Length)
{
    std::string bytes(Length, '\0');
    for (size_t i = 0; i < Length; ++i)
        bytes[i] = static_cast<char>(32 + (i * 7 + i / 224) % 224);
    return bytes;
}

void WriteFile(const std::string& Name, const std::string& Bytes)
{
    std::ofstream out(Name, std::ios::binary | std::ios::trunc);
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + Name);
}

// A file of one line of Length text bytes and its LF, written on first use into the current
// folder (the benchmark's own temporary folder).
const std::string& OneLineFile(size_t Length)
{
    static std::set<std::string> written;
    const std::string name = "line-" + std::to_string(Length);
    const auto [entry, isNew] = written.insert(name);
    if (isNew)
        WriteFile(name, QuizBytes(Length) + "\n");
    return *entry;
}

void DecodeLineBenchmark(benchmark::State& State)
{
    const auto length = static_cast<size_t>(State.range(0));
    std::string line = QuizBytes(length);
    int32_t keyPos = 1;
    for (auto _ : State) {
        // Moved in and out: the line's buffer is reused, so only the descrambling is timed.
        line = DecodeLine(std::move(line), keyPos);
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * State.range(0));
}

void MemcpyBenchmark(benchmark::State& State)
{
    const auto length = static_cast<size_t>(State.range(0));
    const std::string source = QuizBytes(length);
    std::string target(length, '\0');
    for (auto _ : State) {
        std::memcpy(target.data(), source.data(), length);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * State.range(0));
}

// The whole pass's reading: open "test", read its 8 questions of 5 lines, close.
void ReadQuizFileBenchmark(benchmark::State& State)
{
    std::string file;
    int32_t keyPos = 1;
    for (size_t q = 1; q <= 8; ++q) {
        file += EncodeLine(QuizBytes(60 + q), keyPos) + "\r\n";
        for (size_t a = 1; a <= 4; ++a) {
            std::string answer(1, a == 2 ? '+' : '-');
            answer += QuizBytes(30 + a);
            file += EncodeLine(answer, keyPos) + "\r\n";
        }
    }
    WriteFile(QuizReader::QuizFileName, file);
    for (auto _ : State) {
        QuizReader reader;
        reader.OpenQuizFile();
        for (int q = 0; q < 8; ++q) {
            QuizQuestion question = reader.ReadQuestion();
            benchmark::DoNotOptimize(question);
        }
        reader.CloseQuizFile();
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * file.size()));
}

// One line of the file, whatever its length, read by a single ReadLn.
void ReadOneLongLineBenchmark(benchmark::State& State)
{
    const auto length = static_cast<size_t>(State.range(0));
    const std::string& name = OneLineFile(length);
    for (auto _ : State) {
        TextFile file;
        file.Reset(name);
        std::string line = file.ReadLn();
        if (line.size() != length) {
            State.SkipWithError("the line did not read whole");
            break;
        }
        benchmark::DoNotOptimize(line.data());
        file.Close();
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * State.range(0));
}

constexpr int64_t KiB = 1024;
constexpr int64_t MiB = 1024 * KiB;

// The fastest of the repetitions: what the work itself costs when nothing else on the machine
// gets in its way. bench/engine-figures.sh takes its ratios from these times.
double Fastest(const std::vector<double>& Values)
{
    return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
}

BENCHMARK(DecodeLineBenchmark)
    ->Name("DecodeLine")
    ->Arg(64)
    ->Arg(4 * KiB)
    ->Arg(1 * MiB)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(MemcpyBenchmark)
    ->Name("Memcpy")
    ->Arg(64)
    ->Arg(4 * KiB)
    ->Arg(1 * MiB)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(ReadQuizFileBenchmark)
    ->Name("ReadQuizFile")
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(ReadOneLongLineBenchmark)
    ->Name("ReadOneLongLine")
    ->Arg(8 * MiB)
    ->Arg(64 * MiB)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

// The benchmark's files live in a fresh temporary folder, which is the current folder while the
// benchmarks run (QuizReader opens "test" there) and goes away afterwards.
class BenchmarkFolder {
public:
    BenchmarkFolder()
        : m_Previous(std::filesystem::current_path())
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "quiz-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        m_Path = pattern;
        std::filesystem::current_path(m_Path);
    }
    ~BenchmarkFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_Previous, ignored);
        std::filesystem::remove_all(m_Path, ignored);
    }
    BenchmarkFolder(const BenchmarkFolder&) = delete;
    BenchmarkFolder& operator=(const BenchmarkFolder&) = delete;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};

}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // glibc gives a block of more than 32 MiB fresh pages from the kernel at every allocation and
    // recycles smaller ones, so between iterations an 8 MiB line reuses warm memory while a 64 MiB
    // line pays for zeroing new pages each time, and their ratio would measure the allocator, not
    // the reader. Keeping every block in the heap puts both sizes on the same footing.
    ::mallopt(M_MMAP_MAX, 0);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    BenchmarkFolder folder;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
