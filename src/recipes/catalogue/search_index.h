#pragma once
// Full-text index over recipes with substring matching: a query word matches every indexed
// word that contains it. Rather than storing every substring of every word, the index keeps
// the vocabulary of distinct encoded words with their postings and finds the words holding a
// query word through a suffix array over that vocabulary (rebuilt lazily after new words).
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pantrel::recipes {

enum class IndexField : std::uint8_t {
    Title,
    Method,
    Url,
    PrepTime,
    CookTime,
    TotalTime,
    Tags,
    Ingredients,
};
inline constexpr int kIndexFieldCount = 8;

// The indexed text of one recipe. `method` is HTML; only its visible text is indexed.
struct IndexDocument {
    QString title;
    QString method;
    QString url;
    QString prepTime;
    QString cookTime;
    QString totalTime;
    QStringList tags;
    QStringList ingredients;
};

struct SearchHit {
    QString id;
    double score = 0; // higher is better; full matches always outrank partial ones
};

class SearchIndex {
public:
    // Adds or replaces the document of `id`.
    void setDocument(const QString& id, const IndexDocument& doc);
    void remove(const QString& id);
    bool contains(const QString& id) const { return m_slotOf.contains(id); }
    qsizetype size() const { return m_slotOf.size(); }

    // Matches of `query`, best first (ties in indexing order). Without `suggest` every query word
    // must match within one field of a recipe; with it recipes matching only some of the words
    // follow the full matches. `fieldMask` (bit per IndexField) restricts the fields.
    std::vector<SearchHit> search(const QString& query, bool suggest,
                                  std::uint32_t fieldMask = allFields()) const;

    static constexpr std::uint32_t allFields() { return (1u << kIndexFieldCount) - 1; }
    static constexpr std::uint32_t fieldBit(IndexField f) { return 1u << int(f); }

    // Builds what the first search would otherwise build (the suffix array), so that a
    // worker thread can pay for it.
    void prepareSearch() const { ensureSuffixArray(); }

    // Heap bytes held by the index (vocabulary, postings, suffix array, id tables).
    std::size_t memoryBytes() const;
    std::size_t vocabularySize() const { return m_words.size(); }

private:
    // One word in one field of one document, packed: slot (25 bits), field (3 bits) and the
    // word's position in the field's text or list element (4 bits, capped at 8).
    struct Posting {
        std::uint32_t bits;
        Posting(std::uint32_t slot, std::uint32_t field, std::uint32_t pos)
            : bits(slot << 7 | field << 4 | pos)
        {
        }
        std::uint32_t slot() const { return bits >> 7; }
        std::uint32_t field() const { return (bits >> 4) & 7; }
        std::uint32_t pos() const { return bits & 15; }
        void setPos(std::uint32_t pos) { bits = (bits & ~15u) | pos; }
    };

    std::uint32_t wordId(std::u16string&& word);
    void addField(std::uint32_t slot, IndexField field, const QString& text);
    const std::vector<std::uint32_t>& wordsContaining(std::u16string_view q) const;
    void ensureSuffixArray() const;
    void compact();

    std::vector<std::u16string> m_words;
    std::unordered_map<std::u16string, std::uint32_t> m_wordIds;
    std::vector<std::vector<Posting>> m_postings;
    std::vector<QString> m_slotIds; // empty for a slot whose document was replaced or removed
    QHash<QString, std::uint32_t> m_slotOf;
    std::size_t m_deadSlots = 0;

    // Lazily built: all words concatenated (each followed by a 0), the suffix array over the
    // positions inside words, and each word's start offset in the text.
    mutable bool m_suffixDirty = true;
    mutable std::u16string m_text;
    mutable std::vector<std::uint32_t> m_suffixes;
    mutable std::vector<std::uint32_t> m_wordStarts;
    mutable std::vector<std::uint32_t> m_scratchWords;
    mutable std::vector<std::uint32_t> m_wordSeen;
    mutable std::uint32_t m_seenStamp = 0;
    // Per document and field scratch of one search, cleared through the touched lists.
    mutable std::vector<std::uint32_t> m_masks;
    mutable std::vector<std::uint32_t> m_totals;
    mutable std::vector<std::uint32_t> m_wordBest;
};

} // namespace pantrel::recipes
