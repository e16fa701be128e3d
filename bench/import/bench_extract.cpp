// Web extraction throughput: every saved page of a folder parsed and extracted in-process,
// no network. PANTREL_BENCH_PAGES names the folder (searched recursively for *.html); without
// it the small seed pages of the extraction fuzzer are used.
#include "import/extract/extract.h"
#include "import/html/html_document.h"

#include <QDirIterator>
#include <QFile>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const std::vector<QByteArray>& pages()
{
    static const std::vector<QByteArray> list = [] {
        QString folder = qEnvironmentVariable("PANTREL_BENCH_PAGES");
        if (folder.isEmpty())
            folder = QStringLiteral(PANTREL_SEED_PAGES);
        std::vector<QByteArray> out;
        QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                out.push_back(file.readAll());
        }
        return out;
    }();
    return list;
}

double totalMegabytes()
{
    double bytes = 0;
    for (const QByteArray& page : pages())
        bytes += double(page.size());
    return bytes / 1024 / 1024;
}

// Parse and extract, as a page fetch does once the body has arrived.
void BM_ExtractPages(benchmark::State& state)
{
    const auto& list = pages();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const QByteArray& page : list)
            found += pantrel::import::extractRecipeFromHtml(page).has_value();
    }
    state.counters["pages"] = double(list.size());
    state.counters["recipes"] = found;
    state.counters["pagesPerSecond"] = benchmark::Counter(
        double(list.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["MB"] = totalMegabytes();
}

// The HTML parser alone: the part of the time the strategies do not control.
void BM_ParsePages(benchmark::State& state)
{
    const auto& list = pages();
    for (auto _ : state) {
        for (const QByteArray& page : list)
            benchmark::DoNotOptimize(pantrel::import::html::Document(page).elementCount());
    }
    state.counters["pagesPerSecond"] = benchmark::Counter(
        double(list.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ExtractPages)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(5);
BENCHMARK(BM_ParsePages)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(5);

BENCHMARK_MAIN();
