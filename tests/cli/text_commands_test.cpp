// The text engine commands: parse-ingredient, minutes, duration and trim-title. They need
// no profile; one JSON object per input, in input order.
#include "cli_table.h"

#include <gtest/gtest.h>

namespace {

using pantrel::test::CliTable;

// These rows are independent of each other, as no profile or captured value links them. Input that
// holds nothing to extract is still answered: overnight gives null minutes and PT20S a null
// display, both with exit code 0. Only wrong arguments lead to code 2, among them --from without
// --to and servings of 0, which could not serve as a divisor when scaling.
TEST(CliTextCommands, AnswerOneLinePerInput)
{
    CliTable table;
    // Scaling multiplies by to / from: 3 cloves from 4 to 6 servings is 3 * 6 / 4 = 4.5, printed
    // as 4½. Conversion rounds for display, so 3 lb becomes 1.36 kg, and 250 ml, about 1.06 cups,
    // becomes 1 cup. That row's expected text contains a closing parenthesis followed by a quote,
    // which would end a plain raw string early, hence the j delimiter. PT1H30M is 60 + 30 = 90
    // minutes, and P1D is shown as 24 hours. A title that consists only of the word Recipe is
    // kept, since trimming it would leave nothing.
    table.check({
        {"parsed lines; absent fields left out",
         {"parse-ingredient", "2 cups all-purpose flour, sifted", "For the sauce:"},
         0,
         {R"({"quantity":2,"quantitySI":473.176,"unit":"cup","unitSI":"ml",
              "unitCategory":"volume","name":"All-purpose flour","description":"sifted",
              "original":"2 cups all-purpose flour, sifted"})",
          R"({"name":"For the sauce:","original":"For the sauce:"})"}},
        {"scaled",
         {"parse-ingredient", "--from", "4", "--to", "6", "3 cloves garlic, minced"},
         0,
         {R"j({"text":"3 cloves garlic, minced","line":"4½ clove Garlic (minced)"})j"}},
        {"converted to metric",
         {"parse-ingredient", "--units", "metric", "3 lbs. potatoes"},
         0,
         {R"({"text":"3 lbs. potatoes","line":"1.36 kg Potatoes"})"}},
        {"converted to imperial",
         {"parse-ingredient", "--units", "imperial", "250 ml milk"},
         0,
         {R"({"text":"250 ml milk","line":"1 cup Milk"})"}},
        {"a line after --",
         {"parse-ingredient", "--", "--odd"},
         0,
         {R"({"name":"--odd","original":"--odd"})"}},
        {"no line", {"parse-ingredient"}, 2, {}, "usage: pantrel-cli parse-ingredient"},
        {"--from without --to",
         {"parse-ingredient", "--from", "4", "1 egg"},
         2,
         {},
         "usage: pantrel-cli parse-ingredient"},
        {"servings of 0",
         {"parse-ingredient", "--from", "0", "--to", "2", "1 egg"},
         2,
         {},
         "--from needs a number of servings above 0"},
        {"an unknown system",
         {"parse-ingredient", "--units", "si", "1 egg"},
         2,
         {},
         "--units must be original, metric or imperial"},

        {"library minutes",
         {"minutes", "library", "PT1H30M", "1 hr 15 min", "overnight"},
         0,
         {R"({"text":"PT1H30M","minutes":90})", R"({"text":"1 hr 15 min","minutes":75})",
          R"({"text":"overnight","minutes":null})"}},
        {"picker minutes",
         {"minutes", "picker", "1h 30m", "20 mins"},
         0,
         {R"({"text":"1h 30m","minutes":90})", R"({"text":"20 mins","minutes":20})"}},
        {"simple minutes",
         {"minutes", "simple", "1.5 hours", "1 hour 30 minutes"},
         0,
         {R"({"text":"1.5 hours","minutes":90})", R"({"text":"1 hour 30 minutes","minutes":90})"}},
        {"an unknown rule",
         {"minutes", "fast", "5 min"},
         2,
         {},
         "usage: pantrel-cli minutes (library|picker|simple) TEXT..."},
        {"a rule without text", {"minutes", "library"}, 2, {}, "usage: pantrel-cli minutes"},

        {"durations",
         {"duration", "PT90M", "P1D", "30 minutes", "PT20S"},
         0,
         {R"({"text":"PT90M","display":"1h 30m"})", R"({"text":"P1D","display":"24 hours"})",
          R"({"text":"30 minutes","display":"30 minutes"})", R"({"text":"PT20S","display":null})"}},
        {"no duration", {"duration"}, 2, {}, "usage: pantrel-cli duration TEXT..."},

        {"titles",
         {"trim-title", "Recipe: Pancakes", "Easy Pancake Recipe", "Recipe"},
         0,
         {R"({"text":"Recipe: Pancakes","title":"Pancakes"})",
          R"({"text":"Easy Pancake Recipe","title":"Easy Pancake"})",
          R"({"text":"Recipe","title":"Recipe"})"}},
        {"no title", {"trim-title"}, 2, {}, "usage: pantrel-cli trim-title TEXT..."},
    });
}

} // namespace
