/*
 * Picks recipes for themed lists from a catalogue of recipe summaries, either by criteria stored
 * as JSON or by built-in rules on rating, season, time, tags and age. The cache keeps facts worked
 * out per recipe between calls: compute refreshes them and their order, and smartRecipeIds answers
 * from what the latest compute left behind, so compute must run first whenever the catalogue has
 * changed. Generation and version numbers tell which stored results still hold. The matching rules
 * exist twice, over summaries in matchesCriteria and over kept facts in Matcher::matches, and both
 * have to change together.
 */
#include "planning/magazines/magazine_rules.h"

#include "recipes/text/time_rules.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

namespace pantrel::planning {

namespace {

// The position of a season in the table is also its bit number in the masks of seasonMask, which
// compute reads back with the same index.
struct Season {
    const char* name;
    const char* description;
    std::vector<QLatin1StringView> keywords;
};

const std::array<Season, 4>& seasons()
{
    using L = QLatin1StringView;
    // Keywords must be lower case, because they are compared with lower-cased text.
    // QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens in shown at each
    // use, so the table itself stays in English.
    static const std::array<Season, 4> table{{
        {QT_TRANSLATE_NOOP("AutomaticMagazines", "Spring Favorites"),
         QT_TRANSLATE_NOOP("AutomaticMagazines", "Fresh, light dishes perfect for the new season"),
         {L("spring"), L("fresh"), L("light"), L("salad"), L("asparagus"), L("pea"), L("lamb"),
          L("easter")}},
        {QT_TRANSLATE_NOOP("AutomaticMagazines", "Summer Grilling"),
         QT_TRANSLATE_NOOP("AutomaticMagazines",
                           "Fire up the grill with these warm-weather favorites"),
         {L("summer"), L("grill"), L("bbq"), L("barbecue"), L("burger"), L("corn"), L("tomato"),
          L("watermelon"), L("picnic")}},
        {QT_TRANSLATE_NOOP("AutomaticMagazines", "Fall Comfort"),
         QT_TRANSLATE_NOOP("AutomaticMagazines", "Warm, cozy dishes for crisp autumn days"),
         {L("fall"), L("autumn"), L("pumpkin"), L("apple"), L("cinnamon"), L("squash"),
          L("thanksgiving"), L("harvest"), L("maple")}},
        {QT_TRANSLATE_NOOP("AutomaticMagazines", "Winter Warmers"),
         QT_TRANSLATE_NOOP("AutomaticMagazines", "Hearty meals to warm you from the inside out"),
         {L("winter"), L("holiday"), L("christmas"), L("soup"), L("stew"), L("roast"), L("hot"),
          L("cocoa"), L("comfort")}},
    }};
    return table;
}

// A season's name or description in the interface's language (English where no translator is
// installed, as in pantrel-cli).
QString shown(const char* text)
{
    return QCoreApplication::translate("AutomaticMagazines", text);
}

// The whole tag has to equal a keyword, unlike the substring search in seasonMask: "soup" is
// seasonal here, "soup of the day" is not. Expects a tag that is already lower-cased.
bool isSeasonKeyword(const QString& lowerTag)
{
    for (const Season& season : seasons())
        for (QLatin1StringView keyword : season.keywords)
            if (lowerTag == keyword)
                return true;
    return false;
}

// Sets bit i when the text contains a keyword of season i, also inside a longer word, so
// "tomatoes" counts for "tomato". A text can belong to several seasons: "tomato salad" hits
// "salad" (bit 0) and "tomato" (bit 1), giving 3. Expects lower-cased text.
unsigned seasonMask(const QString& text)
{
    unsigned mask = 0;
    for (std::size_t i = 0; i < seasons().size(); ++i) {
        for (QLatin1StringView keyword : seasons()[i].keywords) {
            if (text.contains(keyword)) {
                mask |= 1u << i;
                // One hit settles this season; the outer loop goes on with the next.
                break;
            }
        }
    }
    return mask;
}

std::optional<int> minutesOf(const std::optional<QString>& text)
{
    return text ? recipes::simpleMinutes(*text) : std::nullopt;
}

// A time of zero is treated like a missing one, so that magazineMinutes goes on to its next
// source.
bool positive(const std::optional<int>& minutes)
{
    return minutes && *minutes != 0;
}

// Groups smaller than this do not become a magazine, and compute builds none at all for a smaller
// catalogue.
constexpr int kMinimumRecipes = 3;
constexpr int kMaxTagMagazines = 6;
// Upper limit for both Hidden Gems and Recently Added.
constexpr int kShortList = 12;

} // namespace

// Lenient reader: a member of the wrong type is passed over as if it were absent, so
// {"minRating":"5"} sets no rating limit. Text that is not a JSON object sets unreadable instead,
// and that difference matters: unreadable criteria match no recipe, while empty criteria match
// every one. criteriaProblem is the strict counterpart that reports such input.
SmartCriteria criteriaFromJson(const QString& json)
{
    SmartCriteria criteria;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        criteria.unreadable = true;
        return criteria;
    }
    const QJsonObject o = doc.object();
    if (const QJsonValue q = o.value(QLatin1StringView("query")); q.isString()) {
        // A query of blanks only is left unset; the stored query has no blanks at its ends.
        const QString text = q.toString().trimmed();
        if (!text.isEmpty())
            criteria.query = text;
    }
    if (const QJsonValue t = o.value(QLatin1StringView("tags")); t.isArray()) {
        for (const QJsonValue& tag : t.toArray())
            if (tag.isString() && !tag.toString().isEmpty())
                criteria.tags.append(tag.toString());
    }
    if (const QJsonValue r = o.value(QLatin1StringView("minRating")); r.isDouble())
        criteria.minRating = r.toDouble();
    if (const QJsonValue m = o.value(QLatin1StringView("maxTotalTime")); m.isString())
        criteria.maxTotalTime = m.toString();
    return criteria;
}

QString criteriaToJson(const SmartCriteria& criteria)
{
    // QJsonObject sorts its keys; the stored text keeps the members in their own order.
    QStringList members;
    // QJsonDocument takes an array or object at the top level, not a bare string. The text is
    // therefore wrapped in an array to get JSON's quoting and escaping, and the two brackets are
    // cut off again: ["soup"] becomes "soup" with its quotes.
    auto text = [](const QString& s) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    };
    // Members that are not set are left out, so criteria without any give {}.
    if (criteria.query)
        members.append(QStringLiteral("\"query\":") + text(*criteria.query));
    if (!criteria.tags.isEmpty())
        members.append(QStringLiteral("\"tags\":") +
                       QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(criteria.tags))
                                             .toJson(QJsonDocument::Compact)));
    if (criteria.minRating) {
        // Whole ratings are written as integers, 7.0 as 7, while 7.5 stays 7.5.
        const double r = *criteria.minRating;
        members.append(QStringLiteral("\"minRating\":") +
                       (r == std::floor(r) ? QString::number(qint64(r)) : QString::number(r)));
    }
    if (criteria.maxTotalTime)
        members.append(QStringLiteral("\"maxTotalTime\":") + text(*criteria.maxTotalTime));
    return u'{' + members.join(u',') + u'}';
}

// Returns the first problem found, or an empty string when the criteria are acceptable. Unknown
// keys are reported before wrong values, and a known key holding null is rejected because its type
// does not fit.
QString criteriaProblem(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("The criteria are not valid JSON: ") + error.errorString();
    if (!doc.isObject())
        return QStringLiteral("The criteria must be a JSON object.");
    const QJsonObject o = doc.object();
    for (const QString& key : o.keys()) {
        if (key != u"query" && key != u"tags" && key != u"minRating" && key != u"maxTotalTime")
            return QStringLiteral("Unknown criterion \"%1\".").arg(key);
    }
    if (o.contains(u"query") &&
        (!o.value(u"query").isString() || o.value(u"query").toString().trimmed().isEmpty()))
        return QStringLiteral("\"query\" must be a non-empty text.");
    if (o.contains(u"tags")) {
        const QJsonValue tags = o.value(u"tags");
        bool ok = tags.isArray() && !tags.toArray().isEmpty();
        // For a value that is not an array, toArray gives an empty one, so the loop does nothing
        // and ok stays false from the line above.
        for (const QJsonValue& tag : tags.toArray())
            ok = ok && tag.isString() && !tag.toString().isEmpty();
        if (!ok)
            return QStringLiteral("\"tags\" must be a non-empty list of tag texts.");
    }
    if (o.contains(u"minRating")) {
        const QJsonValue r = o.value(u"minRating");
        // A value that is not a number becomes -1. The test below accepts whole numbers only: 7
        // passes, 7.5, 0 and 11 do not.
        const double v = r.toDouble(-1);
        if (!r.isDouble() || v != std::floor(v) || v < 1 || v > 10)
            return QStringLiteral("\"minRating\" must be a whole number from 1 to 10.");
    }
    if (o.contains(u"maxTotalTime") && !o.value(u"maxTotalTime").isString())
        return QStringLiteral("\"maxTotalTime\" must be a text such as \"30 mins\".");
    // {} passes all the checks above, since each looks only at keys that are present; without this
    // test it would be accepted and match the whole catalogue.
    if (o.isEmpty())
        return QStringLiteral("At least one criterion is needed.");
    return {};
}

// Takes the first usable time in the order total, cook and, with withPrep, prep; the times are
// never added up. A recipe with only a prep time of 10 minutes gives 10 with withPrep and nothing
// without it. Each fallback overwrites the earlier value, so a total of zero with no cook time
// ends as unknown, not as zero.
std::optional<int> magazineMinutes(const RecipeSummary& recipe, bool withPrep)
{
    std::optional<int> minutes = minutesOf(recipe.totalTime);
    if (!positive(minutes))
        minutes = minutesOf(recipe.cookTime);
    if (withPrep && !positive(minutes))
        minutes = minutesOf(recipe.prepTime);
    return minutes;
}

// Joins title, tags and ingredients with spaces, so neighbouring words don't run together; a query
// may still match across a join, as "bean soup" does for the title "Bean" with the tag "soup".
// compute keeps this text, so a field added here must also be added to its comparison of old and
// new fields, or the kept text goes stale.
QString searchableText(const RecipeSummary& recipe)
{
    QString text = recipe.title;
    for (const QString& tag : recipe.tags)
        text += u' ' + tag;
    for (const QString& line : recipe.ingredients)
        text += u' ' + line;
    return text.toLower();
}

// Every criterion that is set must hold, and a criterion that is not set excludes nothing.
bool matchesCriteria(const RecipeSummary& recipe, const SmartCriteria& criteria)
{
    if (criteria.unreadable)
        return false;
    if (criteria.query && !searchableText(recipe).contains(criteria.query->toLower()))
        return false;
    // One of the wanted tags is enough. Whole tags are compared, ignoring case.
    if (!criteria.tags.isEmpty()) {
        bool any = false;
        for (const QString& wanted : criteria.tags) {
            for (const QString& tag : recipe.tags)
                any = any || tag.compare(wanted, Qt::CaseInsensitive) == 0;
        }
        if (!any)
            return false;
    }
    // A minimum of zero or less means no limit.
    if (criteria.minRating && *criteria.minRating > 0 && recipe.rating < *criteria.minRating)
        return false;
    if (criteria.maxTotalTime) {
        // A limit that yields no minutes filters nothing, and a recipe of unknown time passes any
        // limit. Prep time is not considered here.
        if (const auto limit = recipes::simpleMinutes(*criteria.maxTotalTime)) {
            const auto minutes = magazineMinutes(recipe, false);
            if (minutes && *minutes > *limit)
                return false;
        }
    }
    return true;
}

// Works without the cache and matches every recipe anew; the ids come out in catalogue order.
QStringList smartMagazineRecipeIds(const std::vector<RecipeSummary>& recipes,
                                   const SmartCriteria& criteria)
{
    QStringList ids;
    if (criteria.unreadable)
        return ids;
    for (const RecipeSummary& recipe : recipes)
        if (matchesCriteria(recipe, criteria))
            ids.append(recipe.id);
    return ids;
}

// Uses the same time rule as matchesCriteria: a recipe of unknown time is let through, and prep
// time does not stand in for a missing one.
bool previewTimeAllows(const RecipeSummary& recipe, int maxMinutes)
{
    const auto minutes = magazineMinutes(recipe, false);
    return !minutes || *minutes <= maxMinutes;
}

// One-off variant: the cache starts empty and is dropped afterwards, so all facts are worked out
// anew.
std::vector<AutomaticMagazine> automaticMagazines(const std::vector<RecipeSummary>& recipes)
{
    AutomaticMagazineCache cache;
    return cache.compute(recipes);
}

// First brings the kept facts, the order and the version numbers up to date, then builds the
// magazines in a fixed sequence. The returned lists are rebuilt on each call; only the facts
// behind them are reused.
std::vector<AutomaticMagazine>
AutomaticMagazineCache::compute(const std::vector<RecipeSummary>& recipes)
{
    // Facts of each recipe, redone only for recipes whose fields changed. Summaries read again
    // from the catalogue share their texts with the ones kept here, so most comparisons end
    // at the shared data.
    ++m_generation;
    // Starting as true when the sizes differ also guards the index into m_order in the loop below:
    // with equal sizes, every position exists in the old order.
    bool reordered = recipes.size() != m_order.size();
    bool changed = false;
    // Filled beside m_order, because the loop still compares with the old order. The pointers
    // outlive later insertions in the same loop, so m_facts must be a container that does not move
    // its entries.
    std::vector<const Facts*> order;
    order.reserve(recipes.size());
    auto sameText = [](const QString& a, const QString& b) { return a.isSharedWith(b) || a == b; };
    auto sameList = [](const QStringList& a, const QStringList& b) {
        return a.isSharedWith(b) || a == b;
    };
    auto sameTime = [](const std::optional<QString>& a, const std::optional<QString>& b) {
        // Once both are known to be equally set, testing a alone is enough before reading both.
        return a.has_value() == b.has_value() && (!a || a->isSharedWith(*b) || *a == *b);
    };
    for (const RecipeSummary& r : recipes) {
        auto [it, inserted] = m_facts.try_emplace(r.id);
        Facts& f = it->second;
        // Rating is left out here because no derived fact depends on it; a new rating is picked up
        // below without working out the text again. The creation time is not kept at all: only
        // Recently Added needs it, and it reads the summaries directly.
        if (inserted || !sameText(f.title, r.title) || !sameList(f.tags, r.tags) ||
            !sameList(f.ingredients, r.ingredients) || !sameTime(f.prepTime, r.prepTime) ||
            !sameTime(f.cookTime, r.cookTime) || !sameTime(f.totalTime, r.totalTime)) {
            f.id = r.id;
            f.title = r.title;
            f.tags = r.tags;
            f.ingredients = r.ingredients;
            f.prepTime = r.prepTime;
            f.cookTime = r.cookTime;
            f.totalTime = r.totalTime;
            // The order matters: seasonMask reads the text stored just before.
            f.text = searchableText(r);
            f.seasons = seasonMask(f.text);
            // Prep time may stand in for the quick list but not for the long one, which also
            // serves the time limit of smart magazines.
            f.quickMinutes = magazineMinutes(r, true);
            f.longMinutes = magazineMinutes(r, false);
            f.changedAt = m_generation;
            changed = true;
        }
        // A new rating can change what a smart magazine matches, so it has to mark the recipe as
        // changed too.
        if (f.rating != r.rating) {
            f.rating = r.rating;
            f.changedAt = m_generation;
            changed = true;
        }
        // The same recipe at the same place as last time (old pointers are only compared).
        reordered = reordered || m_order[order.size()] != &f;
        f.seen = m_generation;
        order.push_back(&f);
    }
    // Recipes that left the catalogue are forgotten (the others' facts stay where they are).
    if (m_facts.size() > recipes.size())
        std::erase_if(m_facts,
                      [this](const auto& entry) { return entry.second.seen != m_generation; });
    // Recipes that left were erased only after the loop, so a new recipe could not take over the
    // address of an old one during it and pass as unmoved.
    m_order = std::move(order);
    // An unchanged order version means that position i still stands for the same recipe, which
    // lets smartRecipeIds reuse its matches by position. The catalogue version below covers any
    // change, in content or order.
    if (reordered)
        ++m_orderVersion;
    if (changed || reordered)
        ++m_catalogueVersion;
    // Contents of magazines that were not asked for since the last computation are gone.
    m_smart.removeIf([this](const QHash<QString, SmartContents>::iterator& it) {
        // Contents asked for in generation 5 survive the compute that starts generation 6 (6 < 6
        // is false). If nobody asks again, the next one drops them (6 < 7).
        return it->asked + 1 < m_generation;
    });

    std::vector<AutomaticMagazine> out;
    // Stays behind the upkeep above, so smartRecipeIds also works for a catalogue of one or two
    // recipes.
    if (recipes.size() < std::size_t(kMinimumRecipes))
        return out;
    // facts[i] belongs to recipes[i]; the loops below rely on this.
    const std::vector<const Facts*>& facts = m_order;

    // All magazines pass through here, which is where groups that are too small are dropped.
    auto keep = [&out](QString name, QString description, QStringList ids) {
        if (ids.size() >= kMinimumRecipes)
            out.push_back({std::move(name), std::move(description), std::move(ids)});
    };

    // Top Rated: highest rating first, equal ratings in catalogue order.
    {
        std::vector<const RecipeSummary*> rated;
        for (const RecipeSummary& r : recipes)
            if (r.rating >= 7)
                rated.push_back(&r);
        std::stable_sort(
            rated.begin(), rated.end(),
            [](const RecipeSummary* a, const RecipeSummary* b) { return a->rating > b->rating; });
        QStringList ids;
        for (const RecipeSummary* r : rated)
            ids.append(r->id);
        keep(QCoreApplication::translate("AutomaticMagazines", "Top Rated"),
             QCoreApplication::translate("AutomaticMagazines", "Your highest-rated recipes"), ids);
    }

    // A recipe appears in each season whose bit is set, so the seasonal magazines may overlap.
    for (std::size_t s = 0; s < seasons().size(); ++s) {
        QStringList ids;
        for (std::size_t i = 0; i < recipes.size(); ++i)
            if (facts[i]->seasons & (1u << s))
                ids.append(recipes[i].id);
        keep(shown(seasons()[s].name), shown(seasons()[s].description), ids);
    }

    {
        // Recipes of unknown time go into neither list. One with only a prep time of 20 minutes
        // counts as quick, since quickMinutes falls back to it.
        QStringList quick, weekend;
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            if (facts[i]->quickMinutes && *facts[i]->quickMinutes <= 30)
                quick.append(recipes[i].id);
            if (facts[i]->longMinutes && *facts[i]->longMinutes >= 90)
                weekend.append(recipes[i].id);
        }
        keep(QCoreApplication::translate("AutomaticMagazines", "Quick & Easy"),
             QCoreApplication::translate("AutomaticMagazines", "Ready in 30 minutes or less"),
             quick);
        keep(QCoreApplication::translate("AutomaticMagazines", "Weekend Projects"),
             QCoreApplication::translate("AutomaticMagazines",
                                         "Take your time with these rewarding recipes"),
             weekend);
    }

    // Tag magazines: tags exactly as written, seasonal keywords left out.
    {
        // QHash has no dependable order, so the tags are also listed as they first appear. Groups
        // are case-sensitive: "Vegan" and "vegan" are counted apart.
        QStringList tagOrder;
        QHash<QString, QStringList> groups;
        for (const RecipeSummary& r : recipes) {
            for (const QString& tag : r.tags) {
                if (isSeasonalTag(tag))
                    continue;
                auto it = groups.find(tag);
                if (it == groups.end()) {
                    tagOrder.append(tag);
                    it = groups.insert(tag, {});
                }
                // All tags of a recipe are handled before the next recipe, so a repeated tag finds
                // this recipe's id at the end of its group.
                if (it->isEmpty() || it->constLast() != r.id) // a tag given twice counts once
                    it->append(r.id);
            }
        }
        QStringList kept;
        for (const QString& tag : tagOrder)
            if (groups.value(tag).size() >= kMinimumRecipes)
                kept.append(tag);
        // Largest group first; the stable sort leaves equally large groups in the order their tags
        // first appeared.
        std::stable_sort(kept.begin(), kept.end(), [&groups](const QString& a, const QString& b) {
            return groups.value(a).size() > groups.value(b).size();
        });
        for (qsizetype i = 0; i < kept.size() && i < kMaxTagMagazines; ++i) {
            const QStringList& ids = groups.value(kept[i]);
            // %n is replaced by the count and %1 by the lower-cased tag, as in "5 delicious vegan
            // recipes"; the name keeps the tag's own spelling.
            keep(kept[i],
                 QCoreApplication::translate("AutomaticMagazines", "%n delicious %1 recipes",
                                             nullptr, int(ids.size()))
                     .arg(kept[i].toLower()),
                 ids);
        }
    }

    {
        // Takes the first twelve in catalogue order, not the twelve best. The range stops below 7,
        // where Top Rated starts, so no recipe is in both.
        QStringList gems;
        for (const RecipeSummary& r : recipes)
            if (r.rating >= 5 && r.rating < 7 && gems.size() < kShortList)
                gems.append(r.id);
        keep(QCoreApplication::translate("AutomaticMagazines", "Hidden Gems"),
             QCoreApplication::translate("AutomaticMagazines",
                                         "Underrated recipes worth rediscovering"),
             gems);
    }

    {
        std::vector<const RecipeSummary*> byAge;
        byAge.reserve(recipes.size());
        for (const RecipeSummary& r : recipes)
            byAge.push_back(&r);
        // Only this many places need sorting: for 40 recipes the first 12, for 5 all of them.
        const auto newest = byAge.begin() + std::min<std::ptrdiff_t>(kShortList, byAge.size());
        std::partial_sort(byAge.begin(), newest, byAge.end(),
                          [](const RecipeSummary* a, const RecipeSummary* b) {
                              if (a->createdAt != b->createdAt)
                                  return a->createdAt > b->createdAt;
                              // partial_sort does not keep equal elements in order, so the tie is
                              // broken explicitly. The pointers lead into one vector, where a
                              // lower address means an earlier recipe.
                              return a < b; // equal times: catalogue order
                          });
        QStringList ids;
        for (auto it = byAge.begin(); it != newest; ++it)
            ids.append((*it)->id);
        keep(QCoreApplication::translate("AutomaticMagazines", "Recently Added"),
             QCoreApplication::translate("AutomaticMagazines", "Your latest recipe additions"),
             ids);
    }
    return out;
}

// Takes the cheapest of three ways: the kept ids if nothing changed, a new match of the changed
// recipes if the order held, or a full pass. The key names the kept entry, and the criteria are
// compared as well, so editing them under the same key forces a full pass.
QStringList AutomaticMagazineCache::smartRecipeIds(const QString& key,
                                                   const SmartCriteria& criteria)
{
    SmartContents& kept = m_smart[key];
    // Has to be read before asked is set below: a zero there marks an entry that this lookup has
    // just created.
    const bool known = kept.asked != 0 && kept.criteria == criteria;
    kept.asked = m_generation;
    if (known && kept.catalogueVersion == m_catalogueVersion)
        return kept.ids;
    const Matcher matcher(criteria);
    if (known && kept.orderVersion == m_orderVersion && kept.matches.size() == m_order.size()) {
        // The same recipes in the same order: only those changed since are matched again.
        bool flipped = false;
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            // Results computed in generation 4 already include changes stamped 4, because compute
            // stamps them before any matching in that generation. A recipe stamped 6 is matched
            // again.
            if (m_order[i]->changedAt <= kept.computedAt)
                continue;
            const char match = matcher.matches(*m_order[i]);
            flipped = flipped || match != kept.matches[i];
            kept.matches[i] = match;
        }
        // If no match flipped, the kept ids are still right, since neither the recipes nor their
        // order changed.
        if (flipped) {
            kept.ids.clear();
            for (std::size_t i = 0; i < m_order.size(); ++i)
                if (kept.matches[i])
                    kept.ids.append(m_order[i]->id);
        }
    } else {
        kept.criteria = criteria;
        // One flag per position of m_order, the basis for the partial update next time.
        kept.matches.assign(m_order.size(), 0);
        kept.ids.clear();
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            kept.matches[i] = matcher.matches(*m_order[i]);
            if (kept.matches[i])
                kept.ids.append(m_order[i]->id);
        }
    }
    // Both ways end here: the stamps record which catalogue, order and generation the ids now
    // stand for.
    kept.catalogueVersion = m_catalogueVersion;
    kept.orderVersion = m_orderVersion;
    kept.computedAt = m_generation;
    return kept.ids;
}

// The rules of matchesCriteria over the kept facts: the lower-cased text and the times are
// not worked out again.
AutomaticMagazineCache::Matcher::Matcher(const SmartCriteria& c)
    : criteria(c), query(c.query ? c.query->toLower() : QString()),
      rated(c.minRating && *c.minRating > 0),
      limit(c.maxTotalTime ? recipes::simpleMinutes(*c.maxTotalTime) : std::nullopt)
{
}

// Gives the same answer as matchesCriteria for the recipe the facts were taken from, using the
// query and limit prepared once in the constructor.
bool AutomaticMagazineCache::Matcher::matches(const Facts& f) const
{
    if (criteria.unreadable)
        return false;
    if (criteria.query && !f.text.contains(query))
        return false;
    if (!criteria.tags.isEmpty()) {
        bool any = false;
        for (const QString& wanted : criteria.tags)
            for (const QString& tag : f.tags)
                any = any || tag.compare(wanted, Qt::CaseInsensitive) == 0;
        if (!any)
            return false;
    }
    // rated is true only when a minimum above zero is set, so minRating holds a value here.
    if (rated && f.rating < *criteria.minRating)
        return false;
    // Without a usable limit or a known time, the recipe passes.
    if (limit && f.longMinutes && *f.longMinutes > *limit)
        return false;
    return true;
}

// Remembers the answer for each spelling of a tag, so it is lower-cased and searched for only
// once. The answer depends on nothing but the tag and the fixed keyword table, so entries cannot
// go stale.
bool AutomaticMagazineCache::isSeasonalTag(const QString& tag)
{
    auto it = m_seasonalTags.constFind(tag);
    if (it == m_seasonalTags.cend())
        it = m_seasonalTags.insert(tag, isSeasonKeyword(tag.toLower()));
    return *it;
}

// Depends only on its arguments, so a magazine keeps its layout as long as its title and image
// count stay the same. Four or more images give TopSixty.
CollageLayout collageLayout(const QString& title, int imageCount)
{
    if (imageCount <= 0)
        return CollageLayout::None;
    if (imageCount == 1)
        return CollageLayout::Single;
    if (imageCount == 2)
        return CollageLayout::Pair;
    if (imageCount == 3) {
        // With three images the title decides, by the sum of its UTF-16 code units modulo 3.
        // "Soup" sums to 423, remainder 0, and gets LeftThirds; "Stew" sums to 419, remainder 2,
        // and falls through to TopSixty. An empty title sums to 0 and gets LeftThirds.
        quint64 sum = 0;
        for (QChar c : title)
            sum += c.unicode();
        if (sum % 3 != 2)
            return CollageLayout::LeftThirds;
    }
    return CollageLayout::TopSixty;
}

} // namespace pantrel::planning
