// Microdata and the page-structure fallback, and pages that give nothing.
#include "import/extract/extract.h"

#include <gtest/gtest.h>

using namespace pantrel::import;

TEST(Microdata, ReadsTheRecipeRoot)
{
    // Values come from different places by element: text for h2, span, li and p, the content
    // attribute for meta, src for img, href for link and datetime for time. The fixture mixes
    // these forms on purpose, so changing one element can drop the only cover for that form.
    const auto r = extractRecipeFromHtml(QStringLiteral(R"(
      <div itemscope itemtype="http://schema.org/Recipe">
        <h2 itemprop="name"> Pea Soup </h2>
        <meta itemprop="description" content="Green &amp; good">
        <img itemprop="image" src="a.jpg"><link itemprop="image" href="a.jpg"><img itemprop="image" src="">
        <meta itemprop="image" content="b.jpg">
        <time itemprop="prepTime" datetime="PT10M">ten</time><meta itemprop="cookTime" content="PT1H">
        <span itemprop="recipeYield">4 bowls</span>
        <li itemprop="recipeIngredient"> 1 onion </li><li itemprop="recipeIngredient"></li>
        <li itemprop="recipeIngredient">peas</li>
        <div itemprop="recipeInstructions"><p itemprop="text">Chop.</p><p itemprop="text">Boil &lt;10 min</p></div>
        <div itemprop="recipeInstructions">Serve.</div>
        <span itemprop="recipeCategory">Soup</span><span itemprop="recipeCuisine">Dutch</span>
        <meta itemprop="keywords" content="soup, winter,">
        <div itemprop="aggregateRating" itemscope><span itemprop="ratingValue">4.5</span></div>
      </div>)"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Pea Soup"));
    // Plain-text fields hold decoded characters, so &amp; arrives as a bare ampersand.
    EXPECT_EQ(r->description, QStringLiteral("Green & good"));
    // Order of first appearance is kept. The img and the link both give a.jpg, which is listed
    // once, and the empty src adds no entry.
    EXPECT_EQ(r->images, (QStringList{"a.jpg", "b.jpg"}));
    // The datetime attribute wins over the visible text "ten", and PT10M is turned into readable
    // words.
    EXPECT_EQ(r->prepTime, QStringLiteral("10 min"));
    EXPECT_EQ(r->cookTime, QStringLiteral("1 hour"));
    EXPECT_EQ(r->servings, QStringLiteral("4 bowls"));
    EXPECT_EQ(r->ingredients, (QStringList{"1 onion", "peas"}));
    // Instructions are HTML, so the less-than sign stays escaped here, unlike in the title or
    // description. The two text paragraphs inside the first element become separate steps, and the
    // second element, having none, becomes one step from its own text: three steps in all.
    EXPECT_EQ(
        r->instructions,
        QStringLiteral(
            "<ol><li><p>Chop.</p></li><li><p>Boil &lt;10 min</p></li><li><p>Serve.</p></li></ol>"));
    // Category, cuisine and keywords end up in one list. Keywords are split at commas, the empty
    // piece after the trailing comma is dropped, and "Soup" and "soup" both stay because they
    // differ in case.
    EXPECT_EQ(r->categories, (QStringList{"Soup", "Dutch", "soup", "winter"}));
    // The page's 4.5 is stored doubled, as the whole number 9.
    EXPECT_EQ(r->rating, 9);
}

TEST(Microdata, NutritionDurationsAndWhiteSpace)
{
    // No-break spaces, narrow no-break spaces and carriage returns must count as white space. "2",
    // U+00A0, a space and "eggs" collapse to "2 eggs", while the item holding only U+202F becomes
    // empty and is dropped.
    const auto r = extractRecipeFromHtml(QStringLiteral(
        "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">Egg\u00a0 "
        "salad\r</h1><meta itemprop=\"cookTime\" content=\"P0DT0H35M0S\">"
        "<li itemprop=\"recipeIngredient\">2\u00a0 eggs\r</li><li "
        "itemprop=\"recipeIngredient\">\u202f</li>"
        "<div itemprop=\"nutrition\" itemscope "
        "itemtype=\"https://schema.org/NutritionInformation\">"
        "<b>Nutrition Facts</b>: <span itemprop=\"proteinContent\">Protein 25g</span>, <span "
        "itemprop=\"calories\">Calories\n 415</span>, <meta itemprop=\"fatContent\" content=\"32 "
        "g\"></div></div>"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Egg salad"));
    // Zero parts of a duration are left out: P0DT0H35M0S has only its 35 minutes to show.
    EXPECT_EQ(r->cookTime, QStringLiteral("35 min"));
    EXPECT_EQ(r->ingredients, QStringList{"2 eggs"});
    // The order is that of the result, not of the page, which lists protein first. A label already
    // in the value is not doubled: "Protein 25g" gives "Protein: 25g". The "Nutrition Facts"
    // heading is ignored once properties are found.
    EXPECT_EQ(r->nutrition, QStringLiteral("Calories: 415, Fat: 32 g, Protein: 25g"));
}

TEST(Microdata, NutritionWithoutPropertiesIsItsText)
{
    const auto nutrition = [](const char* element) {
        const auto r = extractRecipeFromHtml(
            QStringLiteral(
                "<div itemscope itemtype=\"Recipe\"><b itemprop=\"name\">Tea</b>%1</div>")
                .arg(QString::fromUtf8(element)));
        // The marker string keeps a failed extraction apart from a recipe without nutrition.
        // Returning nullopt for both would let the two nullopt checks below pass even if no recipe
        // were found.
        return r ? r->nutrition : std::optional<QString>(QStringLiteral("<no recipe>"));
    };
    EXPECT_EQ(nutrition("<p itemprop=\"nutrition\"> 300 calories\n per cup </p>"),
              QStringLiteral("300 calories per cup"));
    EXPECT_EQ(nutrition("<meta itemprop=\"nutrition\" content=\"Fat: 0 g\">"),
              QStringLiteral("Fat: 0 g"));
    // A blank element counts the same as an absent one.
    EXPECT_EQ(nutrition("<p itemprop=\"nutrition\"> </p>"), std::nullopt);
    EXPECT_EQ(nutrition(""), std::nullopt);
}

TEST(Microdata, AuthorNameBeforeTheRecipeNameBecomesTheTitle)
{
    const auto r = extractRecipeFromHtml(QStringLiteral(R"(
      <article itemscope itemtype="https://schema.org/Recipe">
        <div itemprop="author" itemscope itemtype="https://schema.org/Person"><span itemprop="name">Ann Cook</span></div>
        <h1 itemprop="name">Bread</h1><span itemprop="ingredients">flour</span></article>)"));
    ASSERT_TRUE(r);
    // The first name property in document order is taken, even though it sits in the nested Person
    // item. The heading "Bread" comes later and is not used.
    EXPECT_EQ(r->title, QStringLiteral("Ann Cook"));
    // The property name "ingredients" is accepted as well as "recipeIngredient".
    EXPECT_EQ(r->ingredients, QStringList{"flour"});
}

TEST(Microdata, RootWithoutNameFallsThroughToThePage)
{
    // A blank name makes the Recipe root unusable, but does not end the extraction: the h1 and the
    // list outside it are then read.
    const auto r = extractRecipeFromHtml(QStringLiteral(
        R"(<div itemscope itemtype="Recipe"><span itemprop="name"> </span></div><h1>Page</h1><ul><li>2 eggs</li></ul>)"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Page"));
}

// The pointers are not owned, so whatever they refer to must outlive the test run. String literals
// and the namespace-level strings below do.
struct HeuristicCase {
    const char* name;
    const char* html;
    const char* title; // "" when nothing is extracted
    // Entries are joined with "|", so no expected ingredient may contain that character.
    const char* ingredients;
    const char* method;
};

// 199 characters are kept, 200 are not.
const std::string kLongLinePage =
    "<h1>Stew</h1><div id='recipe-ingredients'><li>1 kg beef</li><li></li><li>" +
    std::string(199, 'y') + "</li><li>" + std::string(200, 'x') + "</li></div>";

// The empty item between the beef and the 199-character line leaves no gap in the result.
const std::string kLongLineExpected = "1 kg beef|" + std::string(199, 'y');

// The plain TEST further down can share this name because the parameterised suite is registered as
// "Cases/Heuristic", so the two never mix fixtures in one suite.
class Heuristic : public testing::TestWithParam<HeuristicCase> {};

TEST_P(Heuristic, ReadsThePageStructure)
{
    const HeuristicCase& c = GetParam();
    const auto r = extractRecipeFromHtml(QString::fromUtf8(c.html));
    // An empty expected title means no result at all, so the other fields of the case are not
    // compared and r must not be dereferenced.
    if (QByteArray(c.title).isEmpty()) {
        EXPECT_FALSE(r);
        return;
    }
    ASSERT_TRUE(r);
    // The title comes from the h1, then og:title, then the title element. A blank h1 stops the
    // search instead of passing on to og:title. og:title is decoded once more after parsing:
    // "&amp;amp;" becomes "&amp;" and then "&".
    EXPECT_EQ(r->title, QString::fromUtf8(c.title));
    // One amount is enough to keep a whole list of single words: "Beef" survives beside "2
    // onions", while "Recipes" and "Videos" are dropped. Inside a header an amount does not help,
    // so "2 minute meals" is skipped.
    EXPECT_EQ(r->ingredients.join(u'|'), QString::fromUtf8(c.ingredients));
    // Each li and p counts as a step with its full text, so a p nested in an li appears twice:
    // "Brown the beef", then "the beef". Blank entries are dropped, which can leave an empty ol.
    // Without any li or p, the text is split into paragraphs at blank lines.
    EXPECT_EQ(r->instructions, QString::fromUtf8(c.method));
    EXPECT_TRUE(r->categories.isEmpty());
    EXPECT_EQ(r->rating, 0);
    EXPECT_FALSE(r->servings || r->prepTime || r->cookTime || r->totalTime);
}

// The name field becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Heuristic,
    testing::Values(
        // Menus are passed over: lists of links, and lists of single words without amounts.
        HeuristicCase{"navigation_links_skipped",
                      "<ul><li><a href='/'>Home page</a></li><li><a href='/a'>About "
                      "us</a></li><li>Shop</li></ul><h1> Stew </h1>"
                      "<div class='Ingredients'><li>1 kg beef</li><li>Salt</li></div>",
                      "Stew", "1 kg beef|Salt", ""},
        HeuristicCase{"menus_skipped",
                      "<header><ul><li>Quick dinners</li><li>2 minute meals</li></ul></header>"
                      "<div class='site-menu'><ul><li>Baking and desserts</li></ul></div>"
                      "<nav><div class='ingredients'><li>By ingredient</li></div></nav>"
                      "<h1>Stew</h1><ul><li>1 kg beef</li></ul>",
                      "Stew", "1 kg beef", ""},
        HeuristicCase{"single_words_skipped",
                      "<h1>Stew</h1><ul><li>Recipes</li><li>Videos</li></ul>"
                      "<ul><li>Beef</li><li>2 onions</li></ul>",
                      "Stew", "Beef|2 onions", ""},
        HeuristicCase{"single_words_with_a_unit_kept",
                      "<h1>Dip</h1><ul><li>Yoghurt</li><li>200g</li></ul>", "Dip", "Yoghurt|200g",
                      ""},
        HeuristicCase{"only_a_menu_is_no_recipe",
                      "<h1>Welcome</h1><ul><li><a href='/r'>Recipes</a></li><li><a "
                      "href='/c'>Contact us</a></li></ul><ul><li>Home</li><li>Blog</li></ul>",
                      "", "", ""},
        HeuristicCase{"long_lines_skipped", kLongLinePage.c_str(), "Stew",
                      kLongLineExpected.c_str(), ""},
        HeuristicCase{"method_entries_interleaved",
                      "<h1>Stew</h1><ol class='Directions'><li>Brown <p>the "
                      "beef</p></li><p>Simmer</p><li> </li></ol>",
                      "Stew", "",
                      "<ol><li><p>Brown the beef</p></li><li><p>the "
                      "beef</p></li><li><p>Simmer</p></li></ol>"},
        HeuristicCase{"method_entries_all_empty",
                      "<h1>Stew</h1><ul><li>1 kg beef</li></ul><div class='method'><p> </p></div>",
                      "Stew", "1 kg beef", "<ol></ol>"},
        HeuristicCase{"method_text_paragraphs",
                      "<h1>Stew</h1><div class='steps'>Brown.\n\n Simmer &amp; serve.</div>",
                      "Stew", "", "<p>Brown.</p><p>Simmer &amp; serve.</p>"},
        HeuristicCase{
            "empty_h1_ends_it",
            "<meta property='og:title' content='OG'><h1> </h1><ul><li>1 kg beef</li></ul>", "", "",
            ""},
        HeuristicCase{
            "og_title_without_h1",
            "<meta property='og:title' content='OG &amp;amp; more'><ul><li>1 kg beef</li></ul>",
            "OG & more", "1 kg beef", ""},
        HeuristicCase{"document_title_last",
                      "<title> Page\n Title </title><ul><li>1 kg beef</li></ul>", "Page Title",
                      "1 kg beef", ""},
        HeuristicCase{"title_alone_is_not_a_recipe", "<h1>Just a page</h1><p>text</p>", "", "", ""},
        HeuristicCase{"empty_page", "", "", "", ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Heuristic, DescriptionAndImages)
{
    const auto r = extractRecipeFromHtml(QStringLiteral(
        R"(<meta name="description" content="Plain"><meta property="og:image" content="og.jpg">
           <img src="outside.jpg"><article><img src="a.jpg"><img src="og.jpg"></article>
           <div class="RecipeCard"><img src="b.jpg"><img src=""></div><h1>T</h1><ul><li>2 eggs</li></ul>)"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->description, QStringLiteral("Plain"));
    // The og:image comes first, then images within the article and the element with the recipe
    // class. outside.jpg is in neither, and the second og.jpg is a duplicate.
    EXPECT_EQ(r->images, (QStringList{"og.jpg", "a.jpg", "b.jpg"}));
}

TEST(Extraction, DeepNestingWithinTheLimitIsReadWithoutRecursion)
{
    // Deep enough to overflow a recursive walk or a recursive free of the tree.
    QByteArray html = "<h1>Deep</h1><ul><li>2 eggs</li></ul>";
    // None of these tags is closed, so 1500 + 450 = 1950 elements are open at the end. The recipe
    // stands before them and must still be found.
    html += QByteArray("<div>").repeated(1500) + QByteArray("<span>").repeated(450);
    const auto r = extractRecipeFromHtml(html);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Deep"));
}

TEST(Extraction, HostileNestingIsRefusedQuickly)
{
    // The script's end tag is in capitals and its text contains "<b". A scan that missed that end
    // tag would take the divs for script text and not count them.
    QByteArray html = "<h1>Deep</h1><ul><li>2 eggs</li></ul><script>if (a<b) x();</SCRIPT>";
    html += QByteArray("<div>").repeated(200'000);
    EXPECT_FALSE(extractRecipeFromHtml(html));
    // Void elements and paragraphs that close themselves do not count as depth.
    const QByteArray flat =
        "<h1>Flat</h1><ul><li>2 eggs</li></ul>" + QByteArray("<p><br><img src=a>").repeated(50'000);
    // A new p start tag closes the open p, and br and img never stay open, so 150,000 tags add
    // almost no depth.
    EXPECT_TRUE(extractRecipeFromHtml(flat));
}

TEST(Extraction, HostileMarkupBeyondTheNestingCountIsRefused)
{
    // This part is readable on its own, so a refusal below can only come from the markup appended
    // to it.
    const QByteArray recipe = "<h1>Deep</h1><ul><li>2 eggs</li></ul>";
    QByteArray reopened = recipe;
    // The p end tag leaves b on the parser's list of formatting elements, so the next paragraph
    // reopens it. Distinct ids matter, as the HTML parsing rules keep at most three identical
    // entries. Round i reopens i elements, about 4.5 million over 3000 rounds.
    for (int i = 0; i < 3000; ++i)
        reopened += "<p><b id=" + QByteArray::number(i) + "></p>";
    // In the first case, a counter that subtracts one for every end tag would stay near zero while
    // 30,000 divs are really open.
    const struct {
        const char* name;
        QByteArray html;
    } cases[] = {
        // End tags of elements never opened leave the parser's nesting as it is.
        {"stray end tags", recipe + QByteArray("<div></x>").repeated(30'000)},
        // Each new formatting element reopens all earlier ones: elements by the million.
        {"reopened formatting elements", reopened},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(extractRecipeFromHtml(c.html)) << c.name;
    // Closing what is open keeps a long page flat.
    EXPECT_TRUE(extractRecipeFromHtml(recipe + QByteArray("<div><b>x</b></div>").repeated(50'000)));
}
