// Smart criteria, the automatic magazines and the collage choice, over hand-made summaries.
#include "planning/magazines/magazine_rules.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace pantrel::planning {
namespace {

// Checks the magazine rules in memory, with no store or page behind them. Each case lists short
// rows, which summary() and summaries() turn into RecipeSummary values for the rule functions,
// while find(), named() and ids() put the outcome in a form that is easy to compare. Rows are
// filled by position, so the field order matters to the cases that pass unnamed values. The two
// cache cases keep one cache through several edits of the same library, which is how stale results
// would show.
struct R {
    const char* id;
    const char* title = "Plain dish";
    int rating = 0;
    QStringList tags = {};
    QStringList lines = {};
    const char* total = nullptr;
    const char* cook = nullptr;
    const char* prep = nullptr;
    const char* created = "2026-01-01T00:00:00.000Z";
};

// Title, rating, tags, lines and creation time are always copied; the three times are set only
// when the row gives them, so a recipe without a time differs from one whose text says "0 mins".
RecipeSummary summary(const R& r)
{
    RecipeSummary s;
    s.id = QString::fromUtf8(r.id);
    s.title = QString::fromUtf8(r.title);
    s.rating = r.rating;
    s.tags = r.tags;
    s.ingredients = r.lines;
    if (r.total)
        s.totalTime = QString::fromUtf8(r.total);
    if (r.cook)
        s.cookTime = QString::fromUtf8(r.cook);
    if (r.prep)
        s.prepTime = QString::fromUtf8(r.prep);
    s.createdAt = QString::fromUtf8(r.created);
    return s;
}

// Keeps the order of the rows as library order. Several cases rely on that, because ties and
// season or time matches are expected in library order.
std::vector<RecipeSummary> summaries(std::initializer_list<R> rs)
{
    std::vector<RecipeSummary> out;
    for (const R& r : rs)
        out.push_back(summary(r));
    return out;
}

// Name -> ids of the automatic magazines, in their order.
std::vector<std::pair<QString, QStringList>> named(const std::vector<AutomaticMagazine>& ms)
{
    std::vector<std::pair<QString, QStringList>> out;
    for (const AutomaticMagazine& m : ms)
        out.emplace_back(m.name, m.recipeIds);
    return out;
}

// Gives null when no magazine has the name, which is how the cases assert that a candidate was
// dropped for having too few recipes.
const AutomaticMagazine* find(const std::vector<AutomaticMagazine>& ms, const QString& name)
{
    for (const AutomaticMagazine& m : ms)
        if (m.name == name)
            return &m;
    return nullptr;
}

QStringList ids(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out.append(QString::fromUtf8(s));
    return out;
}

TEST(AutomaticMagazines, TwoRecipesGiveNoneThreeGiveRecentlyAdded)
{
    EXPECT_TRUE(automaticMagazines(summaries({{"a"}, {"b"}})).empty());
    // The dates run January, March, February, so newest first is b, c, a. That differs from the
    // order of the rows, and a missing sort would be noticed.
    const auto three = automaticMagazines(
        summaries({{"a", "A", 0, {}, {}, nullptr, nullptr, nullptr, "2026-01-01T00:00:00.000Z"},
                   {"b", "B", 0, {}, {}, nullptr, nullptr, nullptr, "2026-03-01T00:00:00.000Z"},
                   {"c", "C", 0, {}, {}, nullptr, nullptr, nullptr, "2026-02-01T00:00:00.000Z"}}));
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].name, u"Recently Added");
    EXPECT_EQ(three[0].description, u"Your latest recipe additions");
    EXPECT_EQ(three[0].recipeIds, ids({"b", "c", "a"}));
}

// The library already holds four recipes before the first check, so it shows that three matching
// recipes are needed, not merely three recipes in the library.
TEST(AutomaticMagazines, EachMagazineNeedsThreeRecipes)
{
    // Two recipes rated 7 or more: no Top Rated; three: Top Rated by rating, ties in order.
    auto lib = summaries({{"a", "A", 8}, {"b", "B", 9}, {"c", "C", 2}, {"d", "D", 2}});
    EXPECT_EQ(find(automaticMagazines(lib), QStringLiteral("Top Rated")), nullptr);
    lib.push_back(summary({"e", "E", 8}));
    const auto* top = find(automaticMagazines(lib), QStringLiteral("Top Rated"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->recipeIds, ids({"b", "a", "e"}));
}

TEST(AutomaticMagazines, SeasonsMatchSubstringsOfTitleTagsAndLines)
{
    const auto lib = summaries({
        {"fresh-title", "Fresh Bread"},
        {"peanut", "Satay", 0, {}, {"2 tbsp peanut butter"}}, // "pea" inside "peanut"
        {"tagged", "Toast", 0, {"Light"}},
        {"both", "Tomato soup"}, // summer and winter
        {"none", "Rice"},
    });
    const auto ms = automaticMagazines(lib);
    const auto* spring = find(ms, QStringLiteral("Spring Favorites"));
    ASSERT_NE(spring, nullptr);
    // Each recipe gets in through a different field: the title, an ingredient line and a tag. The
    // tag "Light" has a capital, so case does not matter either.
    EXPECT_EQ(spring->recipeIds, ids({"fresh-title", "peanut", "tagged"}));
    EXPECT_EQ(spring->description, u"Fresh, light dishes perfect for the new season");
    // Only one summer and one winter recipe: both dropped.
    EXPECT_EQ(find(ms, QStringLiteral("Summer Grilling")), nullptr);
    EXPECT_EQ(find(ms, QStringLiteral("Winter Warmers")), nullptr);

    // This library has just three recipes and a season needs three, so finding both seasons proves
    // that every recipe is in both. One recipe may therefore appear in several magazines.
    const auto more = automaticMagazines(summaries({{"a", "Tomato soup"},
                                                    {"b", "Beef stew", 0, {}, {"1 tomato"}},
                                                    {"c", "Hot cocoa", 0, {}, {"corn syrup"}}}));
    ASSERT_NE(find(more, QStringLiteral("Summer Grilling")), nullptr);
    ASSERT_NE(find(more, QStringLiteral("Winter Warmers")), nullptr);
    EXPECT_EQ(find(more, QStringLiteral("Winter Warmers"))->recipeIds, ids({"a", "b", "c"}));
}

TEST(AutomaticMagazines, TimesAreReadWithHoursAndMinutesSummed)
{
    const auto lib = summaries({
        {"a", "A", 0, {}, {}, "1.5 hours"},                // 90: a weekend project
        {"b", "B", 0, {}, {}, "1 hour 20 minutes"},        // 80: neither
        {"c", "C", 0, {}, {}, "1h 30m"},                   // 90: the imported form
        {"d", "D", 0, {}, {}, nullptr, "2 hours"},         // cook time when no total
        {"e", "E", 0, {}, {}, "0 mins", "25 min"},         // a zero total falls back
        {"f", "F", 0, {}, {}, nullptr, nullptr, "10 min"}, // prep counts for quick only
        {"g", "G", 0, {}, {}, nullptr, nullptr, "3 hours"},
        {"h", "H", 0, {}, {}, "PT20M"},
        {"i", "I"}, // no time: neither
    });
    const auto ms = automaticMagazines(lib);
    const auto* weekend = find(ms, QStringLiteral("Weekend Projects"));
    const auto* quick = find(ms, QStringLiteral("Quick & Easy"));
    ASSERT_NE(weekend, nullptr);
    ASSERT_NE(quick, nullptr);
    // a and c come to 90 minutes (1.5 x 60, and 60 + 30) and d to 120 from its cook time. The
    // three hours of g are prep time, which cannot make a weekend project.
    EXPECT_EQ(weekend->recipeIds, ids({"a", "c", "d"}));
    // e counts as 25 minutes from its cook time, f as 10 from its prep time, and h as 20 from the
    // ISO 8601 duration form.
    EXPECT_EQ(quick->recipeIds, ids({"e", "f", "h"}));
}

TEST(AutomaticMagazines, TagMagazines)
{
    std::vector<RecipeSummary> lib;
    // Title, rating and creation time are the same for every recipe added here, so only the tags
    // can tell the resulting magazines apart.
    auto add = [&lib](const char* id, QStringList tags) {
        lib.push_back(summary({id, "Dish", 0, std::move(tags)}));
    };
    // "Summer" is a seasonal keyword; "Vegan" and "vegan" are separate groups.
    add("1", {"Vegan", "Summer", "Quick"});
    add("2", {"Vegan", "Summer", "vegan"});
    add("3", {"Vegan", "Summer", "vegan"});
    add("4", {"vegan", "Summer", "Quick"});
    // Counting the repeat would give Dinner five entries instead of four and move it ahead of
    // Quick, which the expected order further down would catch.
    add("5", {"Quick", "Dinner", "Dinner"}); // a tag given twice counts once
    add("6", {"Dinner", "Quick"});
    add("7", {"Dinner", "Lunch"});
    add("8", {"Dinner"});
    // Five more tags with three recipes each all qualify, but Quick, Dinner, Vegan and vegan
    // already take four of the six places, so only T1 and T2 fit.
    for (const char* t : {"T1", "T2", "T3", "T4", "T5"}) {
        for (int n = 0; n < 3; ++n) {
            RecipeSummary s = summary({"x", "Dish", 0, {QString::fromUtf8(t)}});
            // The row type holds plain character pointers, so an id made at run time is set on the
            // finished summary instead.
            s.id = QStringLiteral("%1-%2").arg(QString::fromUtf8(t)).arg(n);
            lib.push_back(s);
        }
    }
    const auto ms = automaticMagazines(lib);
    QStringList tagNames;
    // Recently Added and Summer Grilling are left out because they are not tag magazines. Of the
    // rest, Quick and Dinner have four recipes each and Quick is met first, in recipe 1; Vegan and
    // vegan have three each, met in recipes 1 and 2.
    for (const auto& [name, list] : named(ms))
        if (name != u"Recently Added" && name != u"Summer Grilling")
            tagNames.append(name);
    // Largest first, equal sizes in the order first met, six at most.
    EXPECT_EQ(tagNames, ids({"Quick", "Dinner", "Vegan", "vegan", "T1", "T2"}));
    const auto* vegan = find(ms, QStringLiteral("vegan"));
    ASSERT_NE(vegan, nullptr);
    EXPECT_EQ(vegan->recipeIds, ids({"2", "3", "4"}));
    // The name keeps the tag as written, while the description uses it in lower case.
    EXPECT_EQ(find(ms, QStringLiteral("Vegan"))->description, u"3 delicious vegan recipes");
    EXPECT_EQ(find(ms, QStringLiteral("Dinner"))->recipeIds, ids({"5", "6", "7", "8"}));
    // Four recipes carry this tag, enough for a magazine, yet a seasonal keyword gets no tag
    // magazine of its own.
    EXPECT_EQ(find(ms, QStringLiteral("Summer")), nullptr);
}

// With a German catalogue installed (as the application installs one), the magazines are
// named in German, a tag magazine keeps its tag as its name and counts in German plural.
TEST(AutomaticMagazines, NamesFollowTheInstalledCatalogue)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(PANTREL_TEST_CATALOGUE)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    // A failed ASSERT leaves the test early, so removal is tied to scope. The guard is declared
    // after the translator and is thus destroyed first, while the translator still exists;
    // otherwise later cases could meet German names.
    struct Uninstall {
        QTranslator* translator;
        ~Uninstall() { QCoreApplication::removeTranslator(translator); }
    } uninstall{&german};

    std::vector<RecipeSummary> lib;
    for (int n = 0; n < 3; ++n) {
        RecipeSummary s = summary({"x", "Dish", 0, {QStringLiteral("Vegan")}});
        s.id = QString::number(n);
        lib.push_back(s);
    }
    // Must come after the translator is installed, because the names and descriptions are expected
    // in the language in force when the magazines are made.
    const auto ms = automaticMagazines(lib);
    const auto* recent = find(ms, QStringLiteral("Zuletzt hinzugefügt"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->description, u"Die zuletzt hinzugefügten Rezepte");
    const auto* vegan = find(ms, QStringLiteral("Vegan"));
    ASSERT_NE(vegan, nullptr);
    EXPECT_EQ(vegan->description, u"3 leckere Rezepte zum Thema „vegan“");
}

TEST(AutomaticMagazines, HiddenGemsAndRecentlyAddedHoldTwelve)
{
    std::vector<RecipeSummary> lib;
    for (int i = 0; i < 20; ++i) {
        // Ratings cycle through 5, 6 and 7. Six recipes (r2, r5 and so on to r17) get 7 and belong
        // to Top Rated; the other fourteen are candidates for Hidden Gems, two more than it holds.
        RecipeSummary s = summary({"x", "Dish", 5 + i % 3});
        s.id = QStringLiteral("r%1").arg(i);
        // The day is padded to two digits, so the dates run from 01 to 20 and their text order is
        // also their time order.
        s.createdAt = QStringLiteral("2026-01-%1T00:00:00.000Z").arg(i + 1, 2, 10, QChar(u'0'));
        lib.push_back(s);
    }
    const auto ms = automaticMagazines(lib);
    const auto* gems = find(ms, QStringLiteral("Hidden Gems"));
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(gems->recipeIds.size(), 12);
    EXPECT_EQ(gems->recipeIds.first(), u"r0");
    EXPECT_FALSE(gems->recipeIds.contains(QStringLiteral("r2"))); // rated 7
    const auto* recent = find(ms, QStringLiteral("Recently Added"));
    ASSERT_EQ(recent->recipeIds.size(), 12);
    // Newest first, the twelve places run from r19 down to r8, and the eight oldest recipes are
    // left out.
    EXPECT_EQ(recent->recipeIds.first(), u"r19");
    EXPECT_EQ(recent->recipeIds.last(), u"r8");
    // Order of the candidates.
    QStringList names;
    for (const auto& m : ms)
        names.append(m.name);
    EXPECT_EQ(names, ids({"Top Rated", "Hidden Gems", "Recently Added"}));
}

TEST(AutomaticMagazines, CacheFollowsChangedRecipes)
{
    AutomaticMagazineCache cache;
    // Salad, Pea soup and Lamb are exactly the three spring recipes needed, so losing any one of
    // them must drop the magazine.
    auto lib = summaries({{"a", "Salad"}, {"b", "Pea soup"}, {"c", "Lamb"}, {"d", "Rice"}});
    ASSERT_NE(find(cache.compute(lib), QStringLiteral("Spring Favorites")), nullptr);
    // The id stays the same and only the title changes, leaving two spring recipes. A cache that
    // looked at ids or at the library size alone would still return the old magazine.
    lib[2].title = QStringLiteral("Beef");
    EXPECT_EQ(find(cache.compute(lib), QStringLiteral("Spring Favorites")), nullptr);
    lib[3].ingredients = QStringList{QStringLiteral("fresh herbs")};
    EXPECT_EQ(find(cache.compute(lib), QStringLiteral("Spring Favorites"))->recipeIds,
              ids({"a", "b", "d"}));
}

TEST(SmartCriteria, MatchingRules)
{
    // The curry has a rating of 6, two tags and a 45 minute total. The other recipe has no rating,
    // tags or time, so it shows what each criterion does when the value is missing.
    const RecipeSummary curry =
        summary({"c", "Green Curry", 6, {"Thai", "Spicy"}, {"coconut milk"}, "45 min"});
    const RecipeSummary untimed = summary({"u", "Toast", 0, {}, {"bread"}});
    struct Case {
        const char* json;
        bool curry;
        bool untimed;
    };
    // Every criterion that is set must hold, so a matching query with the wrong tag fails, but one
    // matching tag out of several is enough. Against 45 minutes, a limit of 30 fails and a limit
    // of 60 passes.
    const Case cases[] = {
        {R"({"query":"COCONUT"})", true, false}, // lines, any case
        {R"({"query":"green curry"})", true, false},
        {R"({"query":"method words"})", false, false},
        {R"({"tags":["thai"]})", true, false}, // tags compared in lower case
        {R"({"tags":["Vegan","SPICY"]})", true, false},
        {R"({"minRating":6})", true, false},
        {R"({"minRating":7})", false, false},
        {R"({"minRating":0})", true, true},             // 0 imposes nothing
        {R"({"maxTotalTime":"30 mins"})", false, true}, // no time text: kept
        {R"({"maxTotalTime":"1 hour"})", true, true},
        {R"({"maxTotalTime":"whenever"})", true, true}, // no limit read: none imposed
        {R"({"query":"curry","minRating":5,"maxTotalTime":"45 mins"})", true, false},
        {R"({"query":"curry","tags":["Italian"]})", false, false},
        {R"(not json)", false, false}, // unreadable criteria match nothing
        {R"([1,2])", false, false},
    };
    for (const Case& c : cases) {
        // Unreadable text still yields a criteria value, and that value has to match nothing. It
        // must stay distinct from criteria that impose nothing, such as a minimum rating of 0,
        // which let both recipes through.
        const SmartCriteria criteria = criteriaFromJson(QString::fromUtf8(c.json));
        EXPECT_EQ(matchesCriteria(curry, criteria), c.curry) << c.json;
        EXPECT_EQ(matchesCriteria(untimed, criteria), c.untimed) << c.json;
    }
}

TEST(SmartCriteria, CachedContentsEqualTheRulesAndFollowTheCatalogue)
{
    AutomaticMagazineCache cache;
    auto lib =
        summaries({{"a", "Green Curry", 6, {"Thai"}, {"coconut milk"}, "45 min"},
                   {"b", "Toast", 0, {}, {"bread"}},
                   {"c", "Red curry", 8, {"thai", "Spicy"}, {"2 cups Coconut cream"}, "1h 30m"},
                   {"d", "Salad", 3, {"Vegan"}, {"leaves"}, nullptr, "10 mins"}});
    const char* const criteria[] = {
        R"({"query":"coconut"})",
        R"({"tags":["THAI"]})",
        R"({"minRating":6})",
        R"({"maxTotalTime":"1 hour"})",
        R"({"query":"curry","tags":["Spicy"],"minRating":5,"maxTotalTime":"2 hours"})",
        R"(not json)",
    };
    // Each catalogue state below; after each, cached contents are what the rules give.
    auto check = [&](const char* state) {
        // The cache is given the library only here; smartRecipeIds() receives just a key and
        // criteria. Without this call after each edit it would have no way to see the change.
        cache.compute(lib);
        for (const char* json : criteria) {
            const SmartCriteria c = criteriaFromJson(QString::fromUtf8(json));
            // The criteria text serves as the key, so from the second round on each lookup meets a
            // key used before, and its answer is compared with one worked out afresh from the
            // library.
            EXPECT_EQ(cache.smartRecipeIds(QString::fromUtf8(json), c),
                      smartMagazineRecipeIds(lib, c))
                << state << ' ' << json;
        }
    };
    check("first");
    const SmartCriteria coconut = criteriaFromJson(QStringLiteral(R"({"query":"coconut"})"));
    EXPECT_EQ(cache.smartRecipeIds(QStringLiteral("m"), coconut), ids({"a", "c"}));

    lib[1].ingredients.append(QStringLiteral("coconut butter")); // edited to match
    check("edited to match");
    EXPECT_EQ(cache.smartRecipeIds(QStringLiteral("m"), coconut), ids({"a", "b", "c"}));
    lib[0].ingredients = QStringList{QStringLiteral("cream")}; // no longer matches
    check("edited to no longer match");
    EXPECT_EQ(cache.smartRecipeIds(QStringLiteral("m"), coconut), ids({"b", "c"}));
    // Recipe c falls from 8 to 4, below both rating limits in the list, so it must leave two
    // cached results at once.
    lib[2].rating = 4;
    check("rating");
    // Recipe d now gains the Thai tag, and on the next line its cook time rises from 10 minutes to
    // two hours: it enters one result and leaves the one limited to an hour.
    lib[3].tags = QStringList{QStringLiteral("Thai")};
    lib[3].cookTime = QStringLiteral("2 hours");
    check("tags and time");
    // No recipe changes here, only its place. Ids are expected in library order, so cached lists
    // have to be reordered too.
    std::swap(lib[0], lib[2]);
    check("new order");
    // After the swap the second entry is b, which matched "coconut", so its id has to vanish from
    // a cached list.
    lib.erase(lib.begin() + 1);
    check("recipe deleted");
    lib.push_back(summary({"e", "Coconut rice", 9, {"Thai"}}));
    check("recipe added");

    // The same key with other criteria is worked out again.
    const SmartCriteria rice = criteriaFromJson(QStringLiteral(R"({"query":"rice"})"));
    EXPECT_EQ(cache.smartRecipeIds(QStringLiteral("m"), rice), ids({"e"}));
}

TEST(SmartCriteria, WrittenInMemberOrderOnlyWhenSet)
{
    SmartCriteria c;
    // The members are set in the reverse of the written order, so the expected text shows that the
    // order is fixed by the writer.
    c.maxTotalTime = QStringLiteral("30 mins");
    c.minRating = 7;
    c.tags = QStringList{QStringLiteral("Thai"), QStringLiteral("say \"hi\"")};
    c.query = QStringLiteral("curry");
    EXPECT_EQ(
        criteriaToJson(c),
        uR"({"query":"curry","tags":["Thai","say \"hi\""],"minRating":7,"maxTotalTime":"30 mins"})");
    SmartCriteria rating;
    rating.minRating = 3;
    EXPECT_EQ(criteriaToJson(rating), u"{\"minRating\":3}");
    EXPECT_EQ(criteriaFromJson(criteriaToJson(c)), c);
}

TEST(SmartCriteria, ProblemsOfHandWrittenCriteria)
{
    EXPECT_TRUE(criteriaProblem(QStringLiteral(R"({"query":"soup","minRating":4})")).isEmpty());
    // Each entry breaks a rule of its own: no text, not an object, nothing set, a blank query, no
    // tags, a tag that is not text, a rating out of range or not whole, a time that is not text,
    // and an unknown member.
    for (const char* bad : {"", "[]", "{}", R"({"query":"  "})", R"({"tags":[]})",
                            R"({"tags":[3]})", R"({"minRating":11})", R"({"minRating":2.5})",
                            R"({"maxTotalTime":30})", R"({"color":"red"})"})
        EXPECT_FALSE(criteriaProblem(QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST(SmartCriteria, PreviewTimeChoice)
{
    EXPECT_TRUE(previewTimeAllows(summary({"a", "A", 0, {}, {}, nullptr}), 15));
    // The limit is inclusive: 60 + 30 gives 90, which a limit of 90 still allows.
    EXPECT_TRUE(previewTimeAllows(summary({"a", "A", 0, {}, {}, "1h 30m"}), 90));
    EXPECT_FALSE(previewTimeAllows(summary({"a", "A", 0, {}, {}, "1 hour 20 minutes"}), 60));
    // The cook time stands in for a missing total; the prep time does not.
    EXPECT_FALSE(previewTimeAllows(summary({"a", "A", 0, {}, {}, nullptr, "2 hours"}), 60));
    EXPECT_TRUE(previewTimeAllows(summary({"a", "A", 0, {}, {}, nullptr, nullptr, "2 hours"}), 60));
}

TEST(Collage, LayoutByImageCountAndTitle)
{
    // "abc": 97 + 98 + 99 = 294, 294 % 3 == 0; "abd": 295 % 3 == 1; "abe": 296 % 3 == 2.
    struct Case {
        const char* title;
        int images;
        CollageLayout layout;
    };
    // The title decides only when there are exactly three images: remainders 0 and 1 give
    // LeftThirds and 2 gives TopSixty. So "abc" changes from LeftThirds to TopSixty when a fourth
    // image is added.
    const Case cases[] = {
        {"abc", 0, CollageLayout::None},       {"abc", 1, CollageLayout::Single},
        {"abc", 2, CollageLayout::Pair},       {"abc", 3, CollageLayout::LeftThirds},
        {"abd", 3, CollageLayout::LeftThirds}, {"abe", 3, CollageLayout::TopSixty},
        {"abc", 4, CollageLayout::TopSixty},   {"abc", 9, CollageLayout::TopSixty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collageLayout(QString::fromUtf8(c.title), c.images), c.layout)
            << c.title << " " << c.images;
    // UTF-16 code units: U+1F601 counts as 0xD83D + 0xDE01 = 112190 (% 3 == 2).
    EXPECT_EQ(collageLayout(QString::fromUtf8("\xF0\x9F\x98\x81"), 3), CollageLayout::TopSixty);
}

} // namespace
} // namespace pantrel::planning
