#pragma once
// The rules behind magazines, over catalogue summaries: smart criteria (reading, writing and
// matching), the automatic magazines, the creation preview's time filter and the layout of a
// recipe page's picture collage. Pure functions: no store, no catalogue object.
#include "recipes/catalogue/recipe_summary.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

namespace pantrel::planning {

using recipes::RecipeSummary;

// A smart magazine's search criteria; a member left unset imposes nothing.
struct SmartCriteria {
    std::optional<QString> query;        // trimmed, non-empty
    QStringList tags;                    // empty: no tag criterion
    std::optional<double> minRating;     // 0 or less imposes nothing
    std::optional<QString> maxTotalTime; // "30 mins"
    // The stored text was not a JSON object: such a magazine matches nothing rather than
    // everything (this program never writes one).
    bool unreadable = false;

    bool isEmpty() const { return !query && tags.isEmpty() && !minRating && !maxTotalTime; }
    bool operator==(const SmartCriteria&) const = default;
};

// Reads stored criteria; members of the wrong JSON type are ignored.
SmartCriteria criteriaFromJson(const QString& json);
// Compact JSON with the members in the order query, tags, minRating, maxTotalTime, each only
// when set.
QString criteriaToJson(const SmartCriteria& criteria);
// Why criteria given by hand (the command line) cannot be stored; empty when they can.
QString criteriaProblem(const QString& json);

// A recipe's time for magazines: the total time, or the cook time when that gives none or 0,
// or (withPrep) the prep time when both give none or 0. Times are read by the time rule of
// the magazines (recipes::simpleMinutes).
std::optional<int> magazineMinutes(const RecipeSummary& recipe, bool withPrep);

// Title, tags and ingredient lines joined with single spaces, lower-cased: what the seasonal
// keywords and the criteria's search text are looked for in.
QString searchableText(const RecipeSummary& recipe);

bool matchesCriteria(const RecipeSummary& recipe, const SmartCriteria& criteria);
// The ids of the matching recipes, in the order given (catalogue order).
QStringList smartMagazineRecipeIds(const std::vector<RecipeSummary>& recipes,
                                   const SmartCriteria& criteria);

// The creation preview's time choice: keeps recipes whose time (total, else cook) is absent or
// at most maxMinutes.
bool previewTimeAllows(const RecipeSummary& recipe, int maxMinutes);

struct AutomaticMagazine {
    // In the interface's language (the installed translator's); a tag magazine's name is the tag.
    QString name;
    QString description;
    QStringList recipeIds;
    bool operator==(const AutomaticMagazine&) const = default;
};

// Top Rated, the four seasons, Quick & Easy, Weekend Projects, up to six tag magazines,
// Hidden Gems and Recently Added, from recipes in catalogue order; magazines holding fewer
// than 3 recipes are dropped, and fewer than 3 recipes give none at all.
std::vector<AutomaticMagazine> automaticMagazines(const std::vector<RecipeSummary>& recipes);

// Per-recipe facts the magazines need (lower-cased searchable text, seasons, times), kept
// between recomputations so that an unchanged recipe is not lower-cased and searched again
// every two seconds. Smart magazine contents are kept too: while the criteria stay the same
// they are worked out again only for recipes that changed, or, when recipes came, went or
// moved, with one pass over the facts.
class AutomaticMagazineCache {
public:
    // Brings the facts up to date with `recipes` (catalogue order) and computes the automatic
    // magazines.
    std::vector<AutomaticMagazine> compute(const std::vector<RecipeSummary>& recipes);

    // The contents of the smart magazine `key` over the recipes of the last compute(), updated
    // from those of an earlier call. The contents of magazines not asked for between two
    // computations are forgotten.
    QStringList smartRecipeIds(const QString& key, const SmartCriteria& criteria);

    // Times the catalogue was found changed (contents depend on it); starts at 0.
    quint64 catalogueVersion() const { return m_catalogueVersion; }

private:
    struct Facts {
        QString id;
        QString title;
        QStringList tags;
        QStringList ingredients;
        std::optional<QString> prepTime, cookTime, totalTime;
        int rating = 0;
        QString text;         // searchableText
        unsigned seasons = 0; // bit i: season i's keywords occur
        std::optional<int> quickMinutes;
        std::optional<int> longMinutes;
        quint64 seen = 0;      // the computation that last met the recipe
        quint64 changedAt = 0; // the computation that last found it changed
    };
    // Criteria made ready for matching many recipes.
    struct Matcher {
        explicit Matcher(const SmartCriteria& criteria);
        bool matches(const Facts& f) const;
        const SmartCriteria& criteria;
        QString query; // lower case
        bool rated = false;
        std::optional<int> limit;
    };
    struct SmartContents {
        SmartCriteria criteria;
        quint64 catalogueVersion = 0;
        quint64 orderVersion = 0;
        quint64 computedAt = 0;    // the computation whose recipes they were worked out over
        quint64 asked = 0;         // the computation after which they were last asked for
        std::vector<char> matches; // per recipe of m_order
        QStringList ids;
    };
    struct TextHash {
        std::size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    bool isSeasonalTag(const QString& tag);

    // Node-based, so the pointers in m_order stay valid while other recipes come and go.
    std::unordered_map<QString, Facts, TextHash> m_facts;
    std::vector<const Facts*> m_order;   // the last compute's recipes, catalogue order
    QHash<QString, bool> m_seasonalTags; // tag as written -> its lower case is a keyword
    QHash<QString, SmartContents> m_smart;
    quint64 m_generation = 0;
    quint64 m_catalogueVersion = 0;
    quint64 m_orderVersion = 0; // times the recipes or their order changed
};

enum class CollageLayout {
    None,       // no image: a muted panel with a book symbol
    Single,     // the image alone
    Pair,       // two halves side by side
    LeftThirds, // the first image on the left two thirds, two stacked on the right
    TopSixty,   // the first over the top 60 %, up to three below
};
CollageLayout collageLayout(const QString& title, int imageCount);

} // namespace pantrel::planning
