// libFuzzer entry: arbitrary bytes as a Paprika archive and as a single exported recipe.
// Besides crashes and sanitizer reports, a broken message protocol is a finding: batches of 1
// to 25 recipes, exactly one final message, and a complete count equal to the recipes sent.
#include "formats/paprika/paprika_reader.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {

void read(const QByteArray& bytes, const QString& fileName)
{
    using namespace pantrel::import;
    int recipes = 0;
    int finals = 0;
    bool afterFinal = false;
    readPaprikaRequest(
        {QStringLiteral("extract_buffer"), bytes, fileName, QStringLiteral("paprika")},
        [&](ReaderMessage m) {
            if (finals > 0)
                afterFinal = true;
            if (m.type == QLatin1String("batch")) {
                if (m.recipes.isEmpty() || m.recipes.size() > kReaderBatchSize)
                    __builtin_trap();
                recipes += int(m.recipes.size());
            } else if (m.type == QLatin1String("complete")) {
                ++finals;
                if (m.totalRecipes != recipes)
                    __builtin_trap();
            } else if (m.type == QLatin1String("error")) {
                ++finals;
            }
        });
    if (finals != 1 || afterFinal)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    read(bytes, QStringLiteral("fuzz.paprikarecipes"));
    read(bytes, QStringLiteral("fuzz.paprikarecipe"));
    return 0;
}
