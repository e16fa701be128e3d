#include "planning/groceries/aisles/aisle_detection.h"

#include "planning/groceries/aisles/default_aisles.h"
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <vector>

namespace pantrel::planning {
namespace {

struct BuiltInAisleName {
    const char16_t* key;
    const char16_t* aisle;
};

struct KeywordRule {
    int priority;
    const char16_t* aisle;
    const char16_t* expression;
};

struct ForeignAisleName {
    const char16_t* name;
    const char16_t* aisle;
};

#include "planning/groceries/aisles/builtin_aisle_tables.inc"
#include "planning/groceries/aisles/foreign_aisle_tables.inc"

// A trie over the name table's keys, so "the first key in table order that occurs
// anywhere in the text" costs one walk per start position instead of 466 searches.
class KeyTrie {
public:
    KeyTrie()
    {
        m_nodes.emplace_back();
        for (int index = 0; index < int(std::size(kBuiltInAisleNames)); ++index) {
            int node = 0;
            for (const char16_t* p = kBuiltInAisleNames[index].key; *p; ++p)
                node = childOrAdd(node, *p);
            // Duplicated keys keep their first (lowest) table index.
            if (m_nodes[node].keyIndex < 0)
                m_nodes[node].keyIndex = index;
        }
    }

    // Lowest table index of a key occurring in text, or INT_MAX.
    int firstKeyIn(QStringView text, int best = INT_MAX) const
    {
        for (qsizetype start = 0; start < text.size(); ++start) {
            int node = 0;
            for (qsizetype i = start; i < text.size(); ++i) {
                node = child(node, text[i].unicode());
                if (node < 0)
                    break;
                const int keyIndex = m_nodes[node].keyIndex;
                if (keyIndex >= 0 && keyIndex < best)
                    best = keyIndex;
            }
        }
        return best;
    }

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> children;
        int keyIndex = -1;
    };

    int child(int node, char16_t c) const
    {
        for (const auto& [key, next] : m_nodes[node].children) {
            if (key == c)
                return next;
        }
        return -1;
    }

    int childOrAdd(int node, char16_t c)
    {
        const int existing = child(node, c);
        if (existing >= 0)
            return existing;
        const int added = int(m_nodes.size());
        m_nodes.emplace_back();
        m_nodes[node].children.emplace_back(c, added);
        return added;
    }

    std::vector<Node> m_nodes;
};

// The rules' expressions use \b over ASCII word characters only (PCRE2's default without
// Unicode properties), while \s must accept every white-space character, so \s is widened
// to the Unicode separators.
QString widenWhiteSpace(QString expression)
{
    expression.replace(QStringLiteral("[\\s-]"), QStringLiteral("[\\s\\p{Z}-]"));
    QString out;
    out.reserve(expression.size() + 32);
    for (qsizetype i = 0; i < expression.size(); ++i) {
        if (expression[i] == u'\\' && i + 1 < expression.size()) {
            if (expression[i + 1] == u's') {
                // Inside the class written above, \s is already widened.
                const bool inClass = expression.mid(i + 2, 7) == QLatin1String("\\p{Z}-]");
                out += inClass ? QStringLiteral("\\s") : QStringLiteral("[\\s\\p{Z}]");
            } else {
                out += expression.mid(i, 2);
            }
            ++i;
            continue;
        }
        out += expression[i];
    }
    return out;
}

struct CompiledRule {
    QRegularExpression expression;
    QString aisle;
};

struct Detector {
    KeyTrie trie;
    QHash<QString, int> exactKeys;
    std::vector<CompiledRule> rules;

    Detector()
    {
        for (int index = 0; index < int(std::size(kBuiltInAisleNames)); ++index)
            exactKeys.insert(QString::fromUtf16(kBuiltInAisleNames[index].key), index);
        // QHash::insert overwrites; restore first occurrences for duplicated keys.
        for (int index = int(std::size(kBuiltInAisleNames)) - 1; index >= 0; --index)
            exactKeys[QString::fromUtf16(kBuiltInAisleNames[index].key)] = index;

        std::vector<const KeywordRule*> ordered;
        for (const auto& rule : kKeywordRules)
            ordered.push_back(&rule);
        std::stable_sort(
            ordered.begin(), ordered.end(),
            [](const KeywordRule* a, const KeywordRule* b) { return a->priority > b->priority; });
        rules.reserve(ordered.size());
        for (const KeywordRule* rule : ordered) {
            QRegularExpression expression(widenWhiteSpace(QString::fromUtf16(rule->expression)),
                                          QRegularExpression::CaseInsensitiveOption);
            expression.optimize();
            Q_ASSERT(expression.isValid());
            rules.push_back({std::move(expression), QString::fromUtf16(rule->aisle)});
        }
    }

    QString aisleAt(int index) const { return QString::fromUtf16(kBuiltInAisleNames[index].aisle); }
};

const Detector& detector()
{
    static const Detector instance;
    return instance;
}

// One language's food table, keyed by the item words of each name joined by spaces.
class ForeignTable {
public:
    template <size_t Count>
    ForeignTable(const ForeignAisleName (&names)[Count], recipes::LineLanguage language)
        : m_language(language)
    {
        for (const ForeignAisleName& entry : names) {
            const QStringList words = itemNameWords(QString::fromUtf16(entry.name), language);
            if (words.isEmpty())
                continue;
            m_longestPhrase = std::max(m_longestPhrase, int(words.size()));
            // The first row of a repeated key wins.
            const QString key = words.join(u' ');
            if (!m_aisles.contains(key))
                m_aisles.insert(key, QString::fromUtf16(entry.aisle));
        }
    }

    // The aisle of the earliest word that starts a known phrase (the longest phrase there),
    // is a known word or, in a compounding language, ends or begins with one.
    std::optional<QString> find(const QStringList& words) const
    {
        if (const auto it = m_aisles.constFind(words.join(u' ')); it != m_aisles.cend())
            return it.value();
        for (qsizetype start = 0; start < words.size(); ++start) {
            for (qsizetype count = std::min<qsizetype>(m_longestPhrase, words.size() - start);
                 count >= 1; --count) {
                const QString phrase = words.mid(start, count).join(u' ');
                if (const auto it = m_aisles.constFind(phrase); it != m_aisles.cend())
                    return it.value();
            }
            if (const auto part = compoundPart(words.at(start)))
                return part;
        }
        return std::nullopt;
    }

private:
    // German and Dutch write foods as one word; its last part names what it is
    // ("Hühnerbrühe", "olijfolie"), else its first ("Knoblauchzehe"). Three letters at
    // least stay beside the part, so "Brei" does not end in "Ei".
    std::optional<QString> compoundPart(const QString& word) const
    {
        if (m_language != recipes::LineLanguage::German &&
            m_language != recipes::LineLanguage::Dutch)
            return std::nullopt;
        constexpr qsizetype kRest = 3;
        for (qsizetype cut = kRest; cut + 2 <= word.size(); ++cut) {
            if (const auto it = m_aisles.constFind(word.mid(cut)); it != m_aisles.cend())
                return it.value();
        }
        for (qsizetype length = word.size() - kRest; length >= kRest; --length) {
            if (const auto it = m_aisles.constFind(word.left(length)); it != m_aisles.cend())
                return it.value();
        }
        return std::nullopt;
    }

    recipes::LineLanguage m_language;
    QHash<QString, QString> m_aisles;
    int m_longestPhrase = 1;
};

const ForeignTable* foreignTable(recipes::LineLanguage language)
{
    using recipes::LineLanguage;
    static const ForeignTable german(kGermanAisleNames, LineLanguage::German);
    static const ForeignTable french(kFrenchAisleNames, LineLanguage::French);
    static const ForeignTable spanish(kSpanishAisleNames, LineLanguage::Spanish);
    static const ForeignTable dutch(kDutchAisleNames, LineLanguage::Dutch);
    static const ForeignTable italian(kItalianAisleNames, LineLanguage::Italian);
    switch (language) {
    case LineLanguage::German:
        return &german;
    case LineLanguage::French:
        return &french;
    case LineLanguage::Spanish:
        return &spanish;
    case LineLanguage::Dutch:
        return &dutch;
    case LineLanguage::Italian:
        return &italian;
    case LineLanguage::English:
        break;
    }
    return nullptr;
}

} // namespace

int builtInAisleNameCount()
{
    return int(std::size(kBuiltInAisleNames));
}

int keywordRuleCount()
{
    return int(std::size(kKeywordRules));
}

QString detectAisle(const QString& name)
{
    const QString e = name.toLower().trimmed();
    if (e.isEmpty())
        return kMiscellaneousAisle;
    const QString k = normalizeItemName(name);
    const Detector& d = detector();

    if (const auto it = d.exactKeys.constFind(e); it != d.exactKeys.cend())
        return d.aisleAt(it.value());
    if (const auto it = d.exactKeys.constFind(k); it != d.exactKeys.cend())
        return d.aisleAt(it.value());

    const int first = d.trie.firstKeyIn(k, d.trie.firstKeyIn(e));
    if (first != INT_MAX)
        return d.aisleAt(first);

    for (const CompiledRule& rule : d.rules) {
        if (rule.expression.match(e).hasMatch() || rule.expression.match(k).hasMatch())
            return rule.aisle;
    }
    return kMiscellaneousAisle;
}

QString detectAisle(const QString& name, recipes::LineLanguage language)
{
    if (const ForeignTable* table = foreignTable(language)) {
        if (const auto aisle = table->find(itemNameWords(name, language)))
            return *aisle;
    }
    const QString english = detectAisle(name);
    if (language != recipes::LineLanguage::English || english != kMiscellaneousAisle)
        return english;
    // A bare food name shows no language of its own ("Olivenöl" on an English list): what the
    // English detection cannot place, the other languages' food tables may know.
    for (recipes::LineLanguage other : recipes::allLineLanguages) {
        if (const ForeignTable* table = foreignTable(other)) {
            if (const auto aisle = table->find(itemNameWords(name, other)))
                return *aisle;
        }
    }
    return english;
}

} // namespace pantrel::planning
