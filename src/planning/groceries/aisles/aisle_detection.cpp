#include "planning/groceries/aisles/aisle_detection.h"

#include "planning/groceries/aisles/default_aisles.h"
#include "planning/groceries/aisles/item_name_normalizer.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <iterator>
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

#include "planning/groceries/aisles/builtin_aisle_tables.inc"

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

} // namespace pantrel::planning
