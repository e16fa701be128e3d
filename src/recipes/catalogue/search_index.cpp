#include "recipes/catalogue/search_index.h"

#include "recipes/catalogue/text_encoding.h"

#include <algorithm>
#include <bit>

namespace pantrel::recipes {
namespace {

constexpr int kPositions = 9; // positions 0..8 score 9..1
constexpr int kMaxQueryWords = 32;

} // namespace

std::uint32_t SearchIndex::wordId(std::u16string&& word)
{
    const auto found = m_wordIds.find(word);
    if (found != m_wordIds.end())
        return found->second;
    const auto id = std::uint32_t(m_words.size());
    m_words.push_back(word);
    m_wordIds.emplace(std::move(word), id);
    m_postings.emplace_back();
    m_suffixDirty = true;
    return id;
}

void SearchIndex::addField(std::uint32_t slot, IndexField field, const QString& text)
{
    std::vector<std::u16string> encoded = encodeWords(text);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const auto pos = std::uint8_t(std::min<std::size_t>(i, kPositions - 1));
        auto& list = m_postings[wordId(std::move(encoded[i]))];
        // One posting per word, document and field: keep the earliest position. Postings of
        // one document are appended together, so a repeat can only be at the end.
        bool merged = false;
        for (auto it = list.rbegin(); it != list.rend() && it->slot() == slot; ++it) {
            if (it->field() == std::uint32_t(field)) {
                it->setPos(std::min<std::uint32_t>(it->pos(), pos));
                merged = true;
                break;
            }
        }
        if (!merged)
            list.push_back(Posting(slot, std::uint32_t(field), pos));
    }
}

void SearchIndex::setDocument(const QString& id, const IndexDocument& doc)
{
    remove(id);
    const auto slot = std::uint32_t(m_slotIds.size());
    m_slotIds.push_back(id);
    m_slotOf.insert(id, slot);
    addField(slot, IndexField::Title, doc.title);
    addField(slot, IndexField::Method, htmlToIndexText(doc.method));
    addField(slot, IndexField::Url, doc.url);
    addField(slot, IndexField::PrepTime, doc.prepTime);
    addField(slot, IndexField::CookTime, doc.cookTime);
    addField(slot, IndexField::TotalTime, doc.totalTime);
    for (const QString& tag : doc.tags)
        addField(slot, IndexField::Tags, tag);
    for (const QString& line : doc.ingredients)
        addField(slot, IndexField::Ingredients, line);
}

void SearchIndex::remove(const QString& id)
{
    const auto found = m_slotOf.constFind(id);
    if (found == m_slotOf.constEnd())
        return;
    // Postings of the old slot stay until the next compaction; searches skip dead slots.
    m_slotIds[found.value()].clear();
    m_slotOf.erase(found);
    ++m_deadSlots;
    if (m_deadSlots > 1024 && m_deadSlots > std::size_t(m_slotOf.size()))
        compact();
}

void SearchIndex::compact()
{
    std::vector<std::uint32_t> remap(m_slotIds.size(), UINT32_MAX);
    std::vector<QString> ids;
    ids.reserve(m_slotOf.size());
    for (std::size_t s = 0; s < m_slotIds.size(); ++s) {
        if (!m_slotIds[s].isEmpty()) {
            remap[s] = std::uint32_t(ids.size());
            m_slotOf[m_slotIds[s]] = remap[s];
            ids.push_back(std::move(m_slotIds[s]));
        }
    }
    m_slotIds = std::move(ids);
    m_deadSlots = 0;

    std::vector<std::u16string> words;
    std::vector<std::vector<Posting>> postings;
    m_wordIds.clear();
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        std::vector<Posting> kept;
        for (const Posting& p : m_postings[w]) {
            if (remap[p.slot()] != UINT32_MAX)
                kept.push_back(Posting(remap[p.slot()], p.field(), p.pos()));
        }
        if (kept.empty())
            continue;
        m_wordIds.emplace(m_words[w], std::uint32_t(words.size()));
        words.push_back(std::move(m_words[w]));
        postings.push_back(std::move(kept));
    }
    m_words = std::move(words);
    m_postings = std::move(postings);
    m_suffixDirty = true;
}

void SearchIndex::ensureSuffixArray() const
{
    if (!m_suffixDirty)
        return;
    m_text.clear();
    m_wordStarts.clear();
    m_wordStarts.reserve(m_words.size());
    std::size_t total = 0;
    for (const auto& w : m_words)
        total += w.size() + 1;
    m_text.reserve(total);
    for (const auto& w : m_words) {
        m_wordStarts.push_back(std::uint32_t(m_text.size()));
        m_text.append(w);
        m_text.push_back(u'\0');
    }
    m_suffixes.clear();
    m_suffixes.reserve(total - m_words.size());
    for (std::uint32_t p = 0; p < m_text.size(); ++p) {
        if (m_text[p] != u'\0')
            m_suffixes.push_back(p);
    }
    const char16_t* t = m_text.c_str();
    std::sort(m_suffixes.begin(), m_suffixes.end(), [t](std::uint32_t a, std::uint32_t b) {
        const char16_t* pa = t + a;
        const char16_t* pb = t + b;
        while (*pa != 0 && *pa == *pb) {
            ++pa;
            ++pb;
        }
        return *pa < *pb;
    });
    m_suffixes.shrink_to_fit();
    m_wordSeen.assign(m_words.size(), 0);
    m_seenStamp = 0;
    m_suffixDirty = false;
}

const std::vector<std::uint32_t>& SearchIndex::wordsContaining(std::u16string_view q) const
{
    ensureSuffixArray();
    m_scratchWords.clear();
    const char16_t* t = m_text.c_str();
    // Compares the suffix at p with q as a prefix: <0, 0 (q is a prefix of it) or >0.
    auto prefixCompare = [t, q](std::uint32_t p) {
        for (std::size_t i = 0; i < q.size(); ++i) {
            const char16_t c = t[p + i];
            if (c != q[i])
                return c < q[i] ? -1 : 1; // the terminator 0 sorts before any letter
        }
        return 0;
    };
    const auto first = std::partition_point(m_suffixes.begin(), m_suffixes.end(),
                                            [&](std::uint32_t p) { return prefixCompare(p) < 0; });
    const auto last = std::partition_point(first, m_suffixes.end(),
                                           [&](std::uint32_t p) { return prefixCompare(p) == 0; });
    if (++m_seenStamp == 0) {
        std::fill(m_wordSeen.begin(), m_wordSeen.end(), 0);
        m_seenStamp = 1;
    }
    for (auto it = first; it != last; ++it) {
        const auto w =
            std::uint32_t(std::upper_bound(m_wordStarts.begin(), m_wordStarts.end(), *it) -
                          m_wordStarts.begin() - 1);
        if (m_wordSeen[w] != m_seenStamp) {
            m_wordSeen[w] = m_seenStamp;
            m_scratchWords.push_back(w);
        }
    }
    return m_scratchWords;
}

std::vector<SearchHit> SearchIndex::search(const QString& query, bool suggest,
                                           std::uint32_t fieldMask) const
{
    std::vector<std::u16string> queryWords = encodeWords(query);
    std::sort(queryWords.begin(), queryWords.end());
    queryWords.erase(std::unique(queryWords.begin(), queryWords.end()), queryWords.end());
    if (queryWords.size() > kMaxQueryWords)
        queryWords.resize(kMaxQueryWords);
    if (queryWords.empty() || m_slotOf.isEmpty())
        return {};

    const std::size_t cells = m_slotIds.size() * kIndexFieldCount;
    std::vector<std::uint32_t> masks(cells, 0);
    std::vector<std::uint32_t> totals(cells, 0);
    std::vector<std::uint32_t> wordBest(cells, 0);
    std::vector<std::uint32_t> touched; // cells with any match
    std::vector<std::uint32_t> wordTouched;

    for (std::size_t qi = 0; qi < queryWords.size(); ++qi) {
        const std::u16string& q = queryWords[qi];
        wordTouched.clear();
        for (std::uint32_t w : wordsContaining(q)) {
            const std::u16string& word = m_words[w];
            // Word starts and whole words rank above matches inside a word.
            const std::uint32_t bonus =
                (word.compare(0, q.size(), q) == 0 ? 1 : 0) + (word.size() == q.size() ? 1 : 0);
            for (const Posting& p : m_postings[w]) {
                const std::uint32_t slot = p.slot();
                if (!(fieldMask & (1u << p.field())) || m_slotIds[slot].isEmpty())
                    continue;
                const std::uint32_t cell = slot * kIndexFieldCount + p.field();
                const std::uint32_t s = (kPositions - p.pos()) * 4 + bonus + 1;
                if (wordBest[cell] == 0)
                    wordTouched.push_back(cell);
                wordBest[cell] = std::max(wordBest[cell], s);
            }
        }
        for (std::uint32_t cell : wordTouched) {
            if (masks[cell] == 0)
                touched.push_back(cell);
            masks[cell] |= 1u << qi;
            totals[cell] += wordBest[cell] * (cell % kIndexFieldCount == 0 ? 2 : 1);
            wordBest[cell] = 0;
        }
    }

    const std::uint32_t all = queryWords.size() == 32 ? UINT32_MAX : (1u << queryWords.size()) - 1;
    std::sort(touched.begin(), touched.end());
    struct SlotHit {
        std::uint32_t slot;
        double score;
    };
    std::vector<SlotHit> slotHits;
    for (std::size_t i = 0; i < touched.size();) {
        const std::uint32_t slot = touched[i] / kIndexFieldCount;
        std::uint32_t unionMask = 0;
        std::uint32_t fullBest = 0;
        std::uint32_t partialBest = 0;
        bool full = false;
        for (; i < touched.size() && touched[i] / kIndexFieldCount == slot; ++i) {
            const std::uint32_t cell = touched[i];
            unionMask |= masks[cell];
            if (masks[cell] == all) {
                full = true;
                fullBest = std::max(fullBest, totals[cell]);
            }
            partialBest = std::max(partialBest, totals[cell]);
        }
        if (full)
            slotHits.push_back({slot, 1e9 + fullBest});
        else if (suggest)
            slotHits.push_back({slot, std::popcount(unionMask) * 1e6 + partialBest});
    }
    for (std::uint32_t cell : touched) {
        masks[cell] = 0;
        totals[cell] = 0;
    }
    // Ties go by document id: the order must not depend on the order documents were indexed
    // in, which differs between a catalogue loaded at once and one patched recipe by recipe.
    std::sort(slotHits.begin(), slotHits.end(), [this](const SlotHit& a, const SlotHit& b) {
        return a.score != b.score ? a.score > b.score : m_slotIds[a.slot] < m_slotIds[b.slot];
    });
    std::vector<SearchHit> hits;
    hits.reserve(slotHits.size());
    for (const SlotHit& h : slotHits)
        hits.push_back({m_slotIds[h.slot], h.score});
    return hits;
}

std::size_t SearchIndex::memoryBytes() const
{
    std::size_t bytes = 0;
    for (const auto& w : m_words)
        bytes += (w.capacity() > 7 ? (w.capacity() + 1) * 2 : 0) + sizeof(w);
    // The hash map holds a second copy of every word plus its node and bucket.
    for (const auto& [w, id] : m_wordIds)
        bytes += (w.capacity() > 7 ? (w.capacity() + 1) * 2 : 0) + sizeof(w) + sizeof(id) + 16;
    bytes += m_wordIds.bucket_count() * sizeof(void*);
    for (const auto& list : m_postings)
        bytes += list.capacity() * sizeof(Posting) + sizeof(list);
    for (const auto& id : m_slotIds)
        bytes += sizeof(id) + std::size_t(id.capacity()) * 2;
    bytes += std::size_t(m_slotOf.size()) * (sizeof(QString) + sizeof(std::uint32_t) + 16);
    bytes += m_text.capacity() * 2 + m_suffixes.capacity() * 4 + m_wordStarts.capacity() * 4 +
             m_wordSeen.capacity() * 4;
    return bytes;
}

} // namespace pantrel::recipes
