// JSON-LD discovery and the field mapping, one small page per case.
#include "import/extract/extract.h"

#include <gtest/gtest.h>

using namespace pantrel::import;

namespace {

// The body is empty, so a recipe found on this page can only come from the script block. A single
// arg call does not scan the inserted text again, so a percent sign in the JSON is left as it is.
QString page(const QString& json)
{
    return QStringLiteral("<html><head><script "
                          "type=\"application/ld+json\">%1</script></head><body></body></html>")
        .arg(json);
}

// Wraps the given members in a node that is already typed as a Recipe, so a case writes only the
// members it is about. The members are pasted as text and have to be valid JSON between two
// commas.
ExtractedRecipe extract(const QString& recipeMembers)
{
    const auto recipe =
        extractRecipeFromHtml(page(QStringLiteral(R"({"@type":"Recipe",%1})").arg(recipeMembers)));
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // recipe. GoogleTest reports the exception as a failure of the running test, so a missing
    // recipe is never dereferenced.
    if (!recipe)
        throw std::runtime_error("no recipe");
    return *recipe;
}

} // namespace

// The microdata comes first on the page and is more complete, yet the JSON-LD node wins, so the
// kind of source decides and not the position. Nothing is merged either: "salt" from the microdata
// does not fill the empty ingredient list. A type given as a list counts when Recipe is one of its
// elements, and the later node "Second" is ignored.
TEST(JsonLd, FirstRecipeNodeWinsOverMicrodataEvenWithoutIngredients)
{
    const auto r = extractRecipeFromHtml(QStringLiteral(R"(
        <div itemscope itemtype="https://schema.org/Recipe"><h1 itemprop="name">Micro</h1>
          <span itemprop="recipeIngredient">salt</span></div>
        <script type="application/ld+json">{"@context":"https://schema.org","@graph":[
          {"@type":"WebPage","name":"Page"},{"@type":["Recipe","NewsArticle"],"name":"First"}]}</script>
        <script type="application/ld+json">{"@type":"Recipe","name":"Second"}</script>)"));
    // Stops the test here when nothing was found, because the lines below dereference the
    // optional.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("First"));
    EXPECT_TRUE(r->ingredients.isEmpty());
}

struct DiscoveryCase {
    const char* name;
    const char* blocks;   // script contents joined with |
    const char* expected; // title, or "" when JSON-LD finds nothing
};

class JsonLdDiscovery : public testing::TestWithParam<DiscoveryCase> {};

// The heading and the list give the fallback something to find, so extraction succeeds in every
// case and the title tells which source was used: "Fallback" means that no JSON-LD node was
// accepted.
TEST_P(JsonLdDiscovery, FindsRecipeNodesWhereverTheBlockPutsThem)
{
    QString html = QStringLiteral("<h1>Fallback</h1><ul><li>2 eggs</li></ul>");
    // One script element per piece, so a block in a case must not contain a bar itself. The case
    // invalid_block_skipped splits into a broken block and a good one, and the good one still has
    // to be read.
    for (const QString& block : QString::fromUtf8(GetParam().blocks).split(u'|'))
        html += QStringLiteral("<script type=\"application/ld+json\">%1</script>").arg(block);
    const auto r = extractRecipeFromHtml(html);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QString::fromUtf8(GetParam().expected).isEmpty()
                            ? QStringLiteral("Fallback")
                            : QString::fromUtf8(GetParam().expected));
}

// Two orders matter here. A Recipe at the top level wins over a nested one even from a later
// block, so "Outer" beats "Inner"; among nested nodes the first in the document wins, so "A" beats
// "B". The type has to be exactly "Recipe": the full address and the lower-case form are not
// accepted and lead to the fallback. A node whose @graph is empty or not a list is read as a node
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonLdDiscovery,
    testing::Values(
        DiscoveryCase{"invalid_block_skipped",
                      R"({"@type":"Recipe",|{"@type":"Recipe","name":"B"})", "B"},
        DiscoveryCase{"top_level_list", R"([{"@type":"Thing"},{"@type":"Recipe","name":"L"}])",
                      "L"},
        DiscoveryCase{"nested_under_main_entity",
                      R"({"@type":"WebPage","mainEntity":{"@type":"Recipe","name":"N"}})", "N"},
        DiscoveryCase{
            "nested_under_main_entity_of_page",
            R"({"@graph":[{"@type":"Article","mainEntityOfPage":[{"@type":"WebPage"},{"@type":["Recipe"],"name":"M"}]}]})",
            "M"},
        DiscoveryCase{"graph_inside_list", R"([{"@graph":[{"@type":"Recipe","name":"G"}]}])", "G"},
        DiscoveryCase{
            "top_level_before_nested",
            R"({"@type":"WebPage","mainEntity":{"@type":"Recipe","name":"Inner"}}|{"@type":"Recipe","name":"Outer"})",
            "Outer"},
        DiscoveryCase{
            "nested_in_document_order",
            R"([{"@type":"WebPage","about":{"@type":"Recipe","name":"A"}},{"@type":"Thing","x":[{"@type":"Recipe","name":"B"}]}])",
            "A"},
        DiscoveryCase{"full_vocabulary_type", R"({"@type":"https://schema.org/Recipe","name":"V"})",
                      ""},
        DiscoveryCase{"lower_case_type", R"({"@type":"recipe","name":"V"})", ""},
        DiscoveryCase{"graph_not_a_list",
                      R"({"@graph":{"@type":"Thing"},"@type":"Recipe","name":"Top"})", "Top"},
        DiscoveryCase{"empty_graph_reads_node", R"({"@graph":[],"@type":"Recipe","name":"Self"})",
                      "Self"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// These literals are not raw strings, so the tab and the line breaks reach the parser as real
// control characters. In the R"(...)" cases elsewhere a \n is a JSON escape, which the parser
// decodes itself.
TEST(JsonLd, RawLineBreaksAndTabsInsideStringsAreRead)
{
    // Strict JSON refuses control characters in strings; page templates paste them anyway.
    const auto r = extractRecipeFromHtml(
        page(QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"Cr\u00eape\tsavoyarde\",\n"
                            "\"recipeInstructions\":[{\"text\":\"\nMix.\r\nRest.\"}]}")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, QStringLiteral("Cr\u00eape savoyarde"));
    // The line break at the start of the step is trimmed away and the inner CR LF becomes a single
    // LF, which stays inside the paragraph and does not open a new one.
    EXPECT_EQ(r->instructions, QStringLiteral("<ol><li><p>Mix.\nRest.</p></li></ol>"));
}

// The image member may be a text, an object with a url or a list of both. Of the five elements in
// the first list only two give an address: the empty url, the number 7 and the object without a
// url are passed over. Addresses are kept as the page wrote them, so "/rel.png" is still relative
// here.
TEST(JsonLd, TitleDescriptionAndImages)
{
    auto r = extract(
        R"("description":"Rich &amp; dark","image":["a.jpg",{"url":"b.jpg"},{"url":""},7,{"x":1}])");
    EXPECT_EQ(r.title, QStringLiteral("Untitled Recipe"));
    EXPECT_EQ(r.description, QStringLiteral("Rich & dark"));
    EXPECT_EQ(r.images, (QStringList{"a.jpg", "b.jpg"}));
    r = extract(R"("name":"Fish &amp; Chips","description":"","image":{"url":"/rel.png"})");
    EXPECT_EQ(r.title, QStringLiteral("Fish & Chips"));
    // An empty description counts as none, so the optional has no value rather than an empty text.
    EXPECT_FALSE(r.description);
    EXPECT_EQ(r.images, QStringList{"/rel.png"});
    // An empty name is not the same as a missing one: it stays empty and does not become "Untitled
    // Recipe". The insertion test shows an empty title being stored as "Imported Recipe".
    EXPECT_EQ(extract(R"("name":"","image":"one.jpg")").title, QString());
    EXPECT_EQ(extract(R"("image":"one.jpg")").images, QStringList{"one.jpg"});
}

struct FieldCase {
    const char* name;
    // JSON members without the surrounding braces; a case may give several, separated by commas.
    // Where a value contains a closing parenthesis followed by a quote, the literal needs a
    // delimiter such as R"j(...)j", or it would end there.
    const char* members;
    // Has to be one of the names that fieldText compares with.
    const char* field;
    const char* expected; // text form; "<absent>" for an absent value
};

// All the groups below run the same test through this one class; the first argument of each
// INSTANTIATE_TEST_SUITE_P keeps their names apart. Within a group the case names must be unique
// and use only letters, digits and underscores, because GoogleTest builds the test name from them.
class JsonLdFields : public testing::TestWithParam<FieldCase> {};

// Brings a field of any type to one text, so that a single table can test them all. Lists are
// joined with a bar, which makes order and repeats visible: "salt|salt" is two entries. An empty
// list reads as an empty text, not as "<absent>".
QString fieldText(const ExtractedRecipe& r, const std::string& field)
{
    // Keeps an absent value apart from one that is present but empty; with a plain empty text for
    // both, a case could not tell them apart.
    auto opt = [](const std::optional<QString>& v) { return v ? *v : QStringLiteral("<absent>"); };
    if (field == "title")
        return r.title;
    if (field == "description")
        return opt(r.description);
    if (field == "servings")
        return opt(r.servings);
    if (field == "prepTime")
        return opt(r.prepTime);
    if (field == "cookTime")
        return opt(r.cookTime);
    if (field == "totalTime")
        return opt(r.totalTime);
    if (field == "nutrition")
        return opt(r.nutrition);
    if (field == "images")
        return r.images.join(u'|');
    if (field == "categories")
        return r.categories.join(u'|');
    if (field == "ingredients")
        return r.ingredients.join(u'|');
    if (field == "rating")
        return QString::number(r.rating);
    if (field == "instructions")
        return r.instructions;
    // A field without a branch above reads as an empty text, so a new field needs its branch here
    // before its first case is written.
    return {};
}

TEST_P(JsonLdFields, MapsAsTheRulesSay)
{
    const ExtractedRecipe r = extract(QString::fromUtf8(GetParam().members));
    EXPECT_EQ(fieldText(r, GetParam().field), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Yields, JsonLdFields,
    testing::Values(
        FieldCase{"list_longest", R"("recipeYield":["4","4 servings"])", "servings", "4 servings"},
        FieldCase{"list_first_of_equal", R"("recipeYield":[" ab ","cd"])", "servings", "ab"},
        FieldCase{"number", R"("recipeYield":6)", "servings", "6"},
        FieldCase{"fraction", R"("recipeYield":2.5)", "servings", "2.5"},
        FieldCase{"blank_text", R"("recipeYield":"  ")", "servings", "<absent>"},
        FieldCase{"empty_list", R"("recipeYield":[])", "servings", "<absent>"},
        FieldCase{"null", R"("recipeYield":null)", "servings", "<absent>"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// ISO durations are rewritten for reading: hours with minutes become "1h 30m", minutes alone "15
// min". Text that is no duration passes unchanged. A zero duration leaves the field absent.
// performTime stands in only when prepTime is null or cannot be read; a prepTime of PT0M was read,
// so it stays absent even beside a performTime of five minutes, as a later group checks.
INSTANTIATE_TEST_SUITE_P(
    Times, JsonLdFields,
    testing::Values(FieldCase{"iso", R"("prepTime":"PT1H30M")", "prepTime", "1h 30m"},
                    FieldCase{"perform_when_prep_null", R"("prepTime":null,"performTime":"PT15M")",
                              "prepTime", "15 min"},
                    FieldCase{"free_text", R"("cookTime":"about 30 minutes")", "cookTime",
                              "about 30 minutes"},
                    FieldCase{"zero", R"("cookTime":"PT0M")", "cookTime", "<absent>"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Categories, cuisine and keywords go into one list in that order, whatever their order in the
// JSON. Texts are split at commas and empty pieces dropped, so "easy,, dinner" gives two terms. A
// repeat keeps its first place: "Soup" stays where the category put it, and of the keywords only
// "spicy" is added. Letter case matters, since a later group keeps both "Sides" and "sides".
INSTANTIATE_TEST_SUITE_P(
    Terms, JsonLdFields,
    testing::Values(
        FieldCase{"keywords_split", R"("keywords":"quick, easy,, dinner")", "categories",
                  "quick|easy|dinner"},
        FieldCase{
            "category_and_keyword_once",
            R"("recipeCategory":["Dinner","Soup"],"recipeCuisine":"Thai","keywords":"Soup, spicy")",
            "categories", "Dinner|Soup|Thai|spicy"},
        FieldCase{"decoded_after_dedup",
                  R"("recipeCategory":["Mac &amp; Cheese","Mac &amp; Cheese"])", "categories",
                  "Mac & Cheese"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Ratings are brought to a scale of ten: value / best * 10, rounded, with 5 as the best when none
// is given. So 4.5 gives 9, 4.75 gives 9.5 and then 10, and 3 of 10 stays 3. Nothing limits the
// result, so 9 of 5 gives 18. From a text only the leading number counts: "4,5" stops at the
// comma, reads as 4 and gives 8. A text without a number or a best rating of 0 gives 0, so there
// is no division by zero.
INSTANTIATE_TEST_SUITE_P(
    Ratings, JsonLdFields,
    testing::Values(
        FieldCase{"half_up", R"("aggregateRating":{"ratingValue":4.5})", "rating", "9"},
        FieldCase{"rounds_up", R"("aggregateRating":{"ratingValue":"4.75","bestRating":"5"})",
                  "rating", "10"},
        FieldCase{"ten_scale", R"("aggregateRating":{"ratingValue":3,"bestRating":10})", "rating",
                  "3"},
        FieldCase{"not_clamped", R"("aggregateRating":{"ratingValue":9})", "rating", "18"},
        FieldCase{"leading_number", R"("aggregateRating":{"ratingValue":"4.5 stars"})", "rating",
                  "9"},
        FieldCase{"comma_stops", R"("aggregateRating":{"ratingValue":"4,5"})", "rating", "8"},
        FieldCase{"not_numeric", R"("aggregateRating":{"ratingValue":"n/a"})", "rating", "0"},
        FieldCase{"zero_scale", R"("aggregateRating":{"ratingValue":4,"bestRating":0})", "rating",
                  "0"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Unlike categories, equal ingredients are all kept, since a recipe can list salt once for the
// dough and once for the sauce. The reference for one half is decoded to its character.
INSTANTIATE_TEST_SUITE_P(Ingredients, JsonLdFields,
                         testing::Values(FieldCase{
                             "decoded_and_trimmed_repeats_kept",
                             R"("recipeIngredient":[" 1 cup &frac12; milk","salt","salt"])",
                             "ingredients", "1 cup \u00bd milk|salt|salt"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A text becomes paragraphs split at blank lines, unless it already holds markup, which is kept. A
// list becomes an ordered list; a step without text uses its name, and empty steps are left out.
// Each section gets its own list, with a heading if it has a name, and loose steps after it start
// a new one. References are decoded and then escaped once for the markup, so "&amp;" stays "&amp;"
// and does not become "&amp;amp;". When nothing usable is left, the result is empty, without an
// empty list element.
INSTANTIATE_TEST_SUITE_P(
    Methods, JsonLdFields,
    testing::Values(
        FieldCase{"two_paragraphs", R"("recipeInstructions":"Mix it.\n\nBake it.")", "instructions",
                  "<p>Mix it.</p><p>Bake it.</p>"},
        FieldCase{"markup_kept", R"("recipeInstructions":" <p>Mix</p> ")", "instructions",
                  "<p>Mix</p>"},
        FieldCase{"less_than_escaped", R"("recipeInstructions":"a < b & c")", "instructions",
                  "<p>a &lt; b &amp; c</p>"},
        FieldCase{
            "steps",
            R"("recipeInstructions":[{"@type":"HowToStep","text":" One "},"Two",{"name":"Three"},{"text":""}])",
            "instructions", "<ol><li><p>One</p></li><li><p>Two</p></li><li><p>Three</p></li></ol>"},
        FieldCase{
            "sections",
            R"("recipeInstructions":[{"@type":"HowToSection","name":"Sauce","itemListElement":[{"text":"Stir"},{"text":"Season"}]},{"@type":"HowToStep","text":"Serve"}])",
            "instructions",
            "<h3>Sauce</h3><ol><li><p>Stir</p></li><li><p>Season</p></li></ol><ol><li><p>Serve</"
            "p></li></ol>"},
        FieldCase{
            "unnamed_section_and_other_elements",
            R"("recipeInstructions":[{"@type":"HowToSection","itemListElement":["A"]},{"@type":"Thing","text":"skip"},"B"])",
            "instructions", "<ol><li><p>A</p></li></ol><ol><li><p>B</p></li></ol>"},
        FieldCase{"references_decoded_once", R"("recipeInstructions":["Salt &amp; pepper"])",
                  "instructions", "<ol><li><p>Salt &amp; pepper</p></li></ol>"},
        FieldCase{"single_object", R"("recipeInstructions":{"text":"x"})", "instructions", ""},
        FieldCase{"all_steps_empty", R"("recipeInstructions":[" ",{"text":""}])", "instructions",
                  ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

// One text that holds all lines; keyword lists; comma-separated categories.
INSTANTIATE_TEST_SUITE_P(
    Lists, JsonLdFields,
    testing::Values(
        FieldCase{"ingredient_text_split_at_line_breaks",
                  R"("recipeIngredient":"1 cup flour\n2 eggs\r\n\n  \nsalt")", "ingredients",
                  "1 cup flour|2 eggs|salt"},
        FieldCase{"ingredient_text_without_break", R"("recipeIngredient":"2 eggs")", "ingredients",
                  "2 eggs"},
        FieldCase{"keywords_list", R"("keywords":["quick"," easy dinner ","","quick, vegan"])",
                  "categories", "quick|easy dinner|vegan"},
        FieldCase{"category_text_with_commas",
                  R"("recipeCategory":"lunch, dinner, dairy-free","recipeCuisine":"Thai,Lao")",
                  "categories", "lunch|dinner|dairy-free|Thai|Lao"},
        FieldCase{"category_list_elements_with_commas",
                  R"("recipeCategory":["Mains, Sides","Mains"],"keywords":"sides")", "categories",
                  "Mains|Sides|sides"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Every text field shows text: references decoded once, tags gone, their text kept.
INSTANTIATE_TEST_SUITE_P(
    Cleaning, JsonLdFields,
    testing::Values(
        FieldCase{
            "tags_in_ingredient",
            R"("recipeIngredient":["<strong class=\"x\">1 tablespoon</strong> cream cheese"])",
            "ingredients", "1 tablespoon cream cheese"},
        FieldCase{"link_text_kept",
                  R"j("recipeIngredient":["1 egg (optional, <a href=\"#tips\">learn more</a>)"])j",
                  "ingredients", "1 egg (optional, learn more)"},
        FieldCase{"lone_less_than_survives", R"("recipeIngredient":["< 1 tsp salt","a <3 b"])",
                  "ingredients", "< 1 tsp salt|a <3 b"},
        FieldCase{"line_break_tag_separates", R"("recipeIngredient":["2 eggs<br>beaten"])",
                  "ingredients", "2 eggs beaten"},
        FieldCase{"double_encoded_space", R"("recipeIngredient":["1&amp;nbsp;cup milk"])",
                  "ingredients", "1 cup milk"},
        FieldCase{"doubled_parentheses", R"j("recipeIngredient":["1 cup flour ((sifted))"])j",
                  "ingredients", "1 cup flour (sifted)"},
        FieldCase{"doubled_parentheses_around_a_group",
                  R"j("recipeIngredient":["2 cups water ((use 1 cup (240 ml) water))","((a) b)"])j",
                  "ingredients", "2 cups water (use 1 cup (240 ml) water)|((a) b)"},
        FieldCase{"balanced_parentheses_stay", R"("recipeIngredient":["(1 (14 oz) can) beans"])",
                  "ingredients", "(1 (14 oz) can) beans"},
        FieldCase{"title_markup_and_reference", R"("name":"<b>Fish</b> &amp; Chips")", "title",
                  "Fish & Chips"},
        FieldCase{"description_markup", R"("description":"<p>Rich &amp; <em>dark</em></p>")",
                  "description", "Rich & dark"},
        FieldCase{"description_of_markup_only", R"("description":"<br>")", "description",
                  "<absent>"},
        FieldCase{"category_markup", R"("recipeCategory":"<span>Soup &amp; stew</span>")",
                  "categories", "Soup & stew"},
        FieldCase{
            "step_markup_and_reference",
            R"("recipeInstructions":[{"@type":"HowToStep","text":"<p>Mix &amp; <strong>stir</strong>.</p>"}])",
            "instructions", "<ol><li><p>Mix &amp; stir.</p></li></ol>"},
        FieldCase{
            "section_name_reference",
            R"("recipeInstructions":[{"@type":"HowToSection","name":"Salt &amp; pepper","itemListElement":["Season"]}])",
            "instructions", "<h3>Salt &amp; pepper</h3><ol><li><p>Season</p></li></ol>"},
        FieldCase{"step_list_type",
                  R"("recipeInstructions":[{"@type":["HowToStep"],"text":"A"},"B"])",
                  "instructions", "<ol><li><p>A</p></li><li><p>B</p></li></ol>"},
        FieldCase{"step_of_markup_only", R"("recipeInstructions":["<br>","Go"])", "instructions",
                  "<ol><li><p>Go</p></li></ol>"},
        FieldCase{"site_read_its_utf8_twice", R"("name":"Caf\u00c3\u00a9 cr\u00c3\u00a8me")",
                  "title", "Caf\u00e9 cr\u00e8me"},
        FieldCase{"mixed_text_not_repaired", R"("name":"Caf\u00c3\u00a9 \u00e0 la")", "title",
                  "Caf\u00c3\u00a9 \u00e0 la"},
        FieldCase{"broken_duration", R"("cookTime":"PTH10MS")", "cookTime", "10 min"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Pages write the vocabulary loosely; what a field cannot read is left out, the rest stays.
INSTANTIATE_TEST_SUITE_P(
    LooseShapes, JsonLdFields,
    testing::Values(
        FieldCase{"category_number", R"("recipeCategory":21,"recipeCuisine":[7,"Thai"])",
                  "categories", "21|7|Thai"},
        FieldCase{"whole_double_without_fraction", R"("recipeYield":4.0)", "servings", "4"},
        FieldCase{"yield_list_with_null_and_number", R"("recipeYield":[null,4,"4 pies"])",
                  "servings", "4 pies"},
        FieldCase{"yield_quantitative_value",
                  R"("recipeYield":{"@type":"QuantitativeValue","value":6,"unitText":"servings"})",
                  "servings", "6 servings"},
        FieldCase{"yield_object_without_value", R"("recipeYield":[{"x":1},true,"2"])", "servings",
                  "2"},
        FieldCase{"duration_object", R"("cookTime":{"@type":"Duration","@value":"P0DT0H35M0S"})",
                  "cookTime", "35 min"},
        FieldCase{"duration_plain_value", R"("totalTime":{"@type":"Duration","value":"PT1H"})",
                  "totalTime", "1 hour"},
        FieldCase{"time_number", R"("cookTime":30)", "cookTime", "30"},
        FieldCase{"time_list", R"("cookTime":[null,"PT20M"])", "cookTime", "20 min"},
        FieldCase{"time_object_without_value", R"("cookTime":{"@type":"Duration"})", "cookTime",
                  "<absent>"},
        FieldCase{"prep_that_does_not_read_takes_perform",
                  R"("prepTime":{"x":1},"performTime":"PT5M")", "prepTime", "5 min"},
        FieldCase{"zero_prep_does_not_take_perform", R"("prepTime":"PT0M","performTime":"PT5M")",
                  "prepTime", "<absent>"},
        FieldCase{"ingredient_nulls_and_numbers_and_objects",
                  R"("recipeIngredient":[null,"salt",2,{"x":1},{"@value":"1 egg"},["a"],true])",
                  "ingredients", "salt|2|1 egg"},
        FieldCase{"ingredient_not_a_list", R"("recipeIngredient":{"x":1})", "ingredients", ""},
        FieldCase{
            "term_nulls_objects_and_lists",
            R"("recipeCategory":{"x":1},"recipeCuisine":[["Thai"],null],"keywords":[null,{"@type":"DefinedTerm","name":"vegan"},"quick"])",
            "categories", "vegan|quick"},
        FieldCase{"image_nulls", R"("image":[null,"a.jpg",null,{"url":null}])", "images", "a.jpg"},
        FieldCase{"step_nulls", R"("recipeInstructions":["a",null,{"text":null},"b"])",
                  "instructions", "<ol><li><p>a</p></li><li><p>b</p></li></ol>"},
        FieldCase{
            "section_with_null_and_single_step",
            R"("recipeInstructions":[null,{"@type":"HowToSection","name":"S","itemListElement":"x"}])",
            "instructions", "<h3>S</h3><ol><li><p>x</p></li></ol>"},
        FieldCase{"name_number", R"("name":1905)", "title", "1905"},
        FieldCase{"name_value_object", R"("name":{"@value":"Soup","@language":"en"})", "title",
                  "Soup"},
        FieldCase{"description_number", R"("description":5)", "description", "5"},
        FieldCase{"description_object", R"("description":{"x":1})", "description", "<absent>"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Every text leaves extraction with the white space it is stored with.
INSTANTIATE_TEST_SUITE_P(
    WhiteSpace, JsonLdFields,
    testing::Values(
        FieldCase{"ingredient_carriage_returns",
                  R"("recipeIngredient":["2 eggs\r","\r"," salt\r\n"])", "ingredients",
                  "2 eggs|salt"},
        FieldCase{"ingredient_inner_runs",
                  "\"recipeIngredient\":[\"1\\u00a0 cup\\tflour\\u202f\",\"2\\u2007g\\u3000salt\"]",
                  "ingredients", "1 cup flour|2 g salt"},
        FieldCase{"title_one_line", R"("name":" \u00a0Pea\n\tsoup\ufeff")", "title", "Pea soup"},
        FieldCase{"description_lines_kept", R"("description":"\u00a0One  line.\r\nTwo.\r\n ")",
                  "description", "One  line.\nTwo."},
        FieldCase{"servings_one_line", R"("recipeYield":"2\n      people")", "servings",
                  "2 people"},
        FieldCase{"terms_one_line", R"("keywords":"quick\u00a0\u00a0meal, \teasy\r")", "categories",
                  "quick meal|easy"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The parts come out in a fixed order with fixed labels, whatever their order in the JSON. Null, a
// list or a blank value drops only its own part; when no part is left the field is absent. A label
// repeated in the value is removed regardless of letter case, with or without a colon: "fat: 32g"
// gives "Fat: 32g". It has to match as a whole word, so "Sugars 2g" stays whole behind "Sugar: ".
// From a list the first object is used, and a plain text is taken over as one line.
INSTANTIATE_TEST_SUITE_P(
    Nutrition, JsonLdFields,
    testing::Values(
        FieldCase{
            "fixed_order_and_labels",
            R"("nutrition":{"@type":"NutritionInformation","proteinContent":"9 g","calories":"320 kcal","carbohydrateContent":"40 g","fatContent":"12 g"})",
            "nutrition", "Calories: 320 kcal, Fat: 12 g, Carbohydrates: 40 g, Protein: 9 g"},
        FieldCase{
            "every_property",
            R"("nutrition":{"sugarContent":"1","fiberContent":"2","sodiumContent":"3","cholesterolContent":"4","unsaturatedFatContent":"5","transFatContent":"6","saturatedFatContent":"7","servingSize":"1 slice","calories":"8","fatContent":"9","carbohydrateContent":"10","proteinContent":"11"})",
            "nutrition",
            "Serving size: 1 slice, Calories: 8, Fat: 9, Saturated fat: 7, Trans fat: 6, "
            "Unsaturated fat: 5, Cholesterol: 4, Sodium: 3, Carbohydrates: 10, Fiber: 2, Sugar: 1, "
            "Protein: 11"},
        FieldCase{
            "numbers_values_and_cleaning",
            R"("nutrition":{"calories":320,"fatContent":{"@type":"Mass","value":12.5,"unitText":"g"},"sodiumContent":" <b>5&nbsp;mg</b>\n","sugarContent":null,"proteinContent":[1]})",
            "nutrition", "Calories: 320, Fat: 12.5 g, Sodium: 5 mg"},
        FieldCase{
            "repeated_label_dropped",
            R"("nutrition":{"calories":"Calories 415","fatContent":"fat: 32g","sugarContent":"Sugars 2g"})",
            "nutrition", "Calories: 415, Fat: 32g, Sugar: Sugars 2g"},
        FieldCase{"first_object_of_a_list",
                  R"("nutrition":[null,{"calories":"5"},{"calories":"6"}])", "nutrition",
                  "Calories: 5"},
        FieldCase{"plain_text", R"("nutrition":" 300 calories per\nslice ")", "nutrition",
                  "300 calories per slice"},
        FieldCase{"empty_values",
                  R"("nutrition":{"@type":"NutritionInformation","calories":" ","fatContent":""})",
                  "nutrition", "<absent>"},
        FieldCase{"other_properties_only",
                  R"("nutrition":{"@type":"NutritionInformation","x":"1"})", "nutrition",
                  "<absent>"},
        FieldCase{"not_an_object", R"("nutrition":5)", "nutrition", "<absent>"},
        FieldCase{"absent", R"("name":"X")", "nutrition", "<absent>"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The parameter is the name member alone, as JSON text; the test adds the type and an ingredient
// around it.
class JsonLdNameFailures : public testing::TestWithParam<const char*> {};

// A name that is present but unreadable ends the extraction with no result, even though the node
// has a usable ingredient. This differs from a missing name, which gives an untitled recipe.
TEST_P(JsonLdNameFailures, EndTheWholeExtraction)
{
    // The fallback strategies would find this page's heading and list; they are not tried.
    const QString html = page(QStringLiteral(R"({"@type":"Recipe","recipeIngredient":["salt"],%1})")
                                  .arg(QString::fromUtf8(GetParam()))) +
                         QStringLiteral("<h1>Fallback</h1><ul><li>salt</li></ul>");
    EXPECT_FALSE(extractRecipeFromHtml(html));
}

// Three unreadable shapes: an object without a value, the literal true, and a value object that
// holds null.
INSTANTIATE_TEST_SUITE_P(Cases, JsonLdNameFailures,
                         testing::Values(R"("name":{"x":1})", R"("name":true)",
                                         R"("name":{"@value":null})"));

// Null and false both count as no name at all, so the recipe is kept under the default title.
// Compare true, which ends the extraction in the test above.
TEST(JsonLd, NullOrFalseNameIsUntitled)
{
    EXPECT_EQ(extract(R"("name":null)").title, QStringLiteral("Untitled Recipe"));
    EXPECT_EQ(extract(R"("name":false)").title, QStringLiteral("Untitled Recipe"));
}

// Extraction still returns the recipe and only sets the flag. The refusal comes later, when
// insertExtractedRecipe raises InsertError for a record marked like this.
TEST(JsonLd, ListNamePassesExtractionForInsertionToRefuse)
{
    const ExtractedRecipe r = extract(R"("name":["A","B"])");
    EXPECT_TRUE(r.nonTextName);
}

// The usable elements are joined with a blank line between them, so each reads as a paragraph.
// Null and the empty text add nothing, not even a gap, and the number 2 is written as text. A list
// is acceptable here, so it does not set nonTextName, which concerns the name only.
TEST(JsonLd, ListDescriptionReadsAsItsParagraphs)
{
    const ExtractedRecipe r = extract(R"("name":"X","description":["One.",null,"",2,"Two."])");
    EXPECT_FALSE(r.nonTextName);
    EXPECT_EQ(r.description, QStringLiteral("One.\n\n2\n\nTwo."));
    // With no usable element left the description is absent, not an empty text.
    EXPECT_FALSE(extract(R"("name":"X","description":[null,""])").description);
}

// False is treated as a missing value and does not turn into the word "false", whereas a number
// such as 5 is kept as the text "5".
TEST(JsonLd, FalseDescriptionIsAbsent)
{
    EXPECT_FALSE(extract(R"("name":"X","description":false)").description);
}
