// libFuzzer entry: arbitrary bytes as a downloaded page, through the HTML parser and the three
// extraction strategies, then on as the insertion takes the record: its method reduced to the
// editor's markup and its fields through the record's JSON form. Any crash, hang or sanitizer
// report is a finding.
#include "import/extract/extract.h"
#include "import/markup/method_markup.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pantrel::import;
    // The bytes as the page fetch hands them over: one body, read as UTF-8.
    const QByteArray page(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto recipe = extractRecipeFromHtml(page);
    if (!recipe)
        return 0;
    (void)reduceMethodMarkup(recipe->instructions);
    const auto again = extractedRecipeFromJson(toJson(*recipe));
    if (!again || again->ingredients != recipe->ingredients || again->images != recipe->images)
        __builtin_trap();
    return 0;
}
