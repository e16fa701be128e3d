/*
 * Drives one cooking view: it watches a recipe in the store, turns its method into rich-text steps
 * with timer and ingredient chips, and runs the countdowns. Store changes arrive in onRows, which
 * refills the lines, servings and panel order and then rebuilds the steps. Ticking an ingredient
 * or changing the servings rebuilds them too, since the HTML carries the chip colours and scaled
 * amounts. Links in that HTML return through activateLink, which looks them up in the lists built
 * along with it. Binding waits until the component is complete and a recipe id is set; closing
 * ends row handling and position saving.
 */
#include "recipes/cooking/ui/cooking_session.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"
#include "recipes/cooking/cooking_position.h"
#include "recipes/cooking/ingredient_mentions.h"
#include "recipes/cooking/step_layout.h"
#include "recipes/cooking/step_splitter.h"
#include "recipes/cooking/timer_detection.h"
#include "recipes/cooking/ui/tone_player.h"
#include "recipes/ingredients/ingredient.h"
#include "recipes/ingredients/scaling.h"
#include "store/store.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>

namespace pantrel::recipes {

namespace {

// Recipe and ingredients come as one row, the ingredients as a JSON array. The ordering sits in
// the inner select so that the array is collected in that order, with the id settling ties. "IS
// NOT 1" also keeps rows whose isDeleted is NULL, which "<> 1" would drop.
QString recipeSql()
{
    return QStringLiteral(
        "SELECT r.title, r.servings, r.method, "
        "(SELECT json_group_array(json_object('id', id, 'item', item)) FROM (SELECT id, item "
        "  FROM ingredients WHERE recipeId = r.id AND item IS NOT NULL AND isDeleted IS NOT 1 "
        "  ORDER BY createdAt, creation_stamp('ingredients', id), id)) AS ingredients "
        "FROM recipes r WHERE r.id = ? AND r.isDeleted IS NOT 1");
}

// Chip colours of the step text (rich text takes no theme bindings).
constexpr auto kTimerChip = "background-color:#f6e3d9; color:#a3583a;";
constexpr auto kMentionChip = "background-color:#efe6d6; color:#5c4a3a;";
constexpr auto kTickedChip =
    "background-color:#efe6d6; color:#9a8b7d; text-decoration:line-through;";

// A chip's text as rich text that never wraps inside the chip.
QString unbroken(const QString& text)
{
    // Escaping comes first: done afterwards, it would turn the "&" of each "&nbsp;" into "&amp;"
    // and show the entity as text.
    return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
}

} // namespace

CookingSession::CookingSession(QObject* parent) : QObject(parent)
{
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &CookingSession::tick);
}

CookingSession::~CookingSession()
{
    // The subscription's callback captures this, so it must be gone before the object is.
    unbind();
}

frame::Services* CookingSession::services()
{
    // Looked up on first use because a QML object has no engine yet in its constructor. A null
    // result is not kept: the next call tries again.
    if (!m_services)
        m_services = frame::servicesOf(qmlEngine(this));
    return m_services;
}

qint64 CookingSession::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

// QML calls this once the initial properties are set. Until then setRecipeId just stores the id,
// so the recipe is bound once, here.
void CookingSession::componentComplete()
{
    m_complete = true;
    bind();
}

void CookingSession::setRecipeId(const QString& id)
{
    if (id == m_recipeId)
        return;
    // The old subscription ends before the id changes, so none of its rows can be taken for the
    // new recipe.
    unbind();
    m_recipeId = id;
    emit recipeIdChanged();
    if (m_complete)
        bind();
}

void CookingSession::unbind()
{
    if (m_unsubscribe)
        m_unsubscribe();
    m_unsubscribe = nullptr;
    // With this cleared, the next rows count as a first load: the servings are read afresh and the
    // start step is applied.
    m_loaded = false;
    m_wasPresent = false;
}

void CookingSession::bind()
{
    frame::Services* s = services();
    if (m_recipeId.isEmpty() || !s || !s->store)
        return;
    if (s->prefs && s->prefs->read) {
        // Read once per opening: the settings page writes them.
        m_inlineUnits = s->prefs->read(QStringLiteral("pantrel-cooking-inline-units")) !=
                        QStringLiteral("false");
        m_measurement = int(measurementSystemFromPreference(
            s->prefs->read(QStringLiteral("pantrel-measurement-system"))));
        const SavedStepLookup saved = lookupSavedStep(
            s->prefs->read(QString::fromLatin1(kCookingStateKey)), m_recipeId, now());
        // The lookup can ask for the stored position to be dropped. Its step is just remembered
        // here; the first onRows applies it, once the number of steps is known.
        if (saved.remove && s->prefs->remove)
            s->prefs->remove(QString::fromLatin1(kCookingStateKey));
        m_startStep = saved.step;
    }
    const auto key = s->store->createQuery(recipeSql(), {store::Value(m_recipeId)});
    if (!key) {
        qWarning().noquote() << "[cooking] query refused:" << key.error().toString();
        return;
    }
    m_queryKey = key.value();
    m_unsubscribe = s->store->subscribeQuery(m_queryKey, [this] { onRows(); });
    // Rows that are already there are handled at once instead of waiting for a change. An empty
    // result is left to the subscription.
    if (!s->store->getQueryRows(m_queryKey).rows.empty())
        onRows();
}

void CookingSession::onRows()
{
    frame::Services* s = services();
    if (!s || !s->store || m_closed)
        return;
    const store::QueryRows& rows = s->store->getQueryRows(m_queryKey);
    if (rows.rows.empty()) {
        // Removal is reported once, and only for a recipe that had been seen: an empty result
        // before the first load says nothing yet.
        if (m_wasPresent) {
            m_wasPresent = false;
            emit recipeRemoved();
        }
        return;
    }
    m_wasPresent = true;
    const store::Row& row = rows.rows.front();
    // A missing column, a NULL or a value that is not text reads as an empty string.
    auto text = [&](const char* name) {
        const int i = rows.columnIndex(QString::fromLatin1(name));
        const QString* t = i >= 0 ? std::get_if<QString>(&row[i]) : nullptr;
        return t ? *t : QString();
    };
    // Taken before m_loaded is set below; the servings and the start step depend on it.
    const bool first = !m_loaded;
    const QString servingsText = text("servings");
    m_title = text("title");
    m_method = text("method");
    m_lines.clear();
    const QJsonArray items = QJsonDocument::fromJson(text("ingredients").toUtf8()).array();
    QStringList texts;
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        m_lines.append(
            {o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("item")).toString()});
        texts.append(m_lines.back().text);
    }
    // The languages are worked out from all the lines together, so every line has to be collected
    // first. The result is matched to the lines by index.
    const std::vector<LineLanguage> languages = recipeLineLanguages(texts);
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        m_lines[i].language = languages[std::size_t(i)];
    // The control is replaced only when its text changes, so other edits keep the user's choice:
    // with 6 chosen for a recipe of 4, a new title leaves 6, while a servings text of "8" starts
    // again at 8.
    if (first || servingsText != m_servingsText) {
        m_servingsText = servingsText;
        m_servings.emplace(m_servingsText);
        emit servingsChanged();
    }
    // One name per line, empty ones included, so that the indexes in m_panelOrder are also indexes
    // into m_lines.
    QStringList names;
    for (const Line& line : std::as_const(m_lines))
        names << parseIngredient(line.text, line.language).name;
    m_panelOrder = ingredientPanelOrder(m_method, names);
    // Must be set before the calls below: savePosition and goTo do nothing while it is false.
    m_loaded = true;
    rebuildSteps();
    if (first) {
        // The saved step may lie beyond a method that has since become shorter: 7 with five steps
        // becomes 4. The inner qMax keeps the upper bound at 0 when there are no steps.
        m_current = qBound(0, m_startStep.value_or(0), qMax(0, stepCount() - 1));
        emit currentStepChanged();
        savePosition();
    } else if (m_current >= stepCount() && stepCount() > 0) {
        // An edit removed the step being shown, so the last one left is shown and saved instead.
        goTo(stepCount() - 1);
    }
    emit recipeChanged();
    emit panelChanged();
}

// Builds every step anew from the method, lines, ticks and servings. Rich text has no bindings to
// these, so whatever changes one of them has to call this for the chips to follow.
void CookingSession::rebuildSteps()
{
    QList<MentionSource> sources;
    for (const Line& line : std::as_const(m_lines)) {
        const ParsedIngredient parsed = parseIngredient(line.text, line.language);
        if (parsed.name.size() > 1)
            sources.append(mentionSource(line.id, parsed));
    }
    // Built once and used for all steps, as compiling its patterns is the costly part.
    const MentionDetector detector(sources);
    const QStringList texts = splitSteps(m_method);
    m_steps = texts;
    m_stepTimers.clear();
    m_stepMentions.clear();
    m_stepViews.clear();
    const double ratio = m_servings ? m_servings->ratio() : 1.0;
    for (int s = 0; s < texts.size(); ++s) {
        const QString& text = texts[s];
        const QList<StepTimer> timers = detectTimers(text);
        const QList<IngredientMention> mentions = detector.detect(text);
        QString html;
        for (const StepSegment& segment : layoutStep(text, timers, mentions)) {
            switch (segment.kind) {
            case StepSegment::Kind::Text:
                html += segment.text.toHtmlEscaped();
                break;
            case StepSegment::Kind::Timer:
                // The link holds the step and the timer within it, both counted from 0:
                // "timer:2:0" is the first timer of the third step. The "number" given to the view
                // counts from 1.
                html += QStringLiteral("<a href=\"timer:") + QString::number(s) + u':' +
                        QString::number(segment.index) +
                        QStringLiteral("\" style=\"text-decoration:none\"><span style=\"") +
                        QString::fromLatin1(kTimerChip) + QStringLiteral("\">&nbsp;") +
                        unbroken(segment.text) +
                        // The icon follows the phrase, outside its background (rich text
                        // paints none behind an image): a line may always break after an
                        // inline image, so one in front would part from its phrase.
                        QStringLiteral("&nbsp;</span>&#x202f;<img "
                                       "src=\"image://icon/timer?color=%23a3583a\" "
                                       "width=\"26\" height=\"26\"></a>");
                break;
            case StepSegment::Kind::Mention: {
                const IngredientMention& m = mentions[segment.index];
                // Ticks are kept by ingredient, so all mentions of one ingredient change together,
                // in every step.
                const bool ticked = m_ticked.contains(m.ingredientId);
                html += QStringLiteral("<a href=\"mention:") + m.ingredientId.toHtmlEscaped() +
                        QStringLiteral("\" style=\"text-decoration:none\"><span style=\"") +
                        QString::fromLatin1(ticked ? kTickedChip : kMentionChip) +
                        QStringLiteral("\">&nbsp;") +
                        unbroken(mentionChipText(m, m_inlineUnits, ratio)) +
                        QStringLiteral("&nbsp;</span></a>");
                break;
            }
            }
        }
        // Appended even when empty: the position in these lists is the step number that the links
        // use.
        m_stepTimers.append(timers);
        m_stepMentions.append(mentions);
        m_stepViews.append(
            QVariantMap{{QStringLiteral("number"), s + 1}, {QStringLiteral("html"), html}});
    }
    emit stepsChanged();
}

void CookingSession::savePosition()
{
    frame::Services* s = services();
    // After close() nothing may be written, or the position it removed would come back.
    if (m_closed || !m_loaded || !s || !s->prefs || !s->prefs->write)
        return;
    s->prefs->write(QString::fromLatin1(kCookingStateKey),
                    cookingStateText(m_recipeId, m_current, now()));
}

void CookingSession::goTo(int step)
{
    if (!m_loaded || stepCount() == 0)
        return;
    // Out-of-range steps are clamped to the first or last. If that is the current step, nothing is
    // emitted or saved.
    step = qBound(0, step, stepCount() - 1);
    if (step == m_current)
        return;
    m_current = step;
    emit currentStepChanged();
    savePosition();
}

void CookingSession::next()
{
    if (m_current + 1 < stepCount())
        goTo(m_current + 1);
}

void CookingSession::previous()
{
    if (m_current > 0)
        goTo(m_current - 1);
}

void CookingSession::setPanelOpen(bool open)
{
    if (m_panelOpen == open)
        return;
    m_panelOpen = open;
    emit panelOpenChanged();
}

QVariantList CookingSession::panelLines() const
{
    QVariantList out;
    const auto system = MeasurementSystem(m_measurement);
    // Without a usable servings number both sides are 1, which leaves the amounts unscaled, while
    // the line still goes through the display function with the measurement system.
    const double from = m_servings && m_servings->isScalable() ? m_servings->recipeServings() : 1;
    const double to = m_servings && m_servings->isScalable() ? m_servings->chosen() : 1;
    for (int index : m_panelOrder) {
        if (index < 0 || index >= m_lines.size())
            continue;
        const Line& line = m_lines[index];
        out.append(QVariantMap{{QStringLiteral("id"), line.id},
                               {QStringLiteral("text"),
                                displayIngredientLine(line.text, from, to, system, line.language)},
                               {QStringLiteral("ticked"), m_ticked.contains(line.id)}});
    }
    return out;
}

int CookingSession::tickedCount() const
{
    // Counts over the present lines rather than taking the size of m_ticked, which can still hold
    // ids of lines that have left the recipe.
    int count = 0;
    for (const Line& line : m_lines)
        count += m_ticked.contains(line.id) ? 1 : 0;
    return count;
}

void CookingSession::toggleIngredient(const QString& ingredientId)
{
    if (ingredientId.isEmpty())
        return;
    // remove() returns false when the id was not in the set; in that case it is ticked now.
    if (!m_ticked.remove(ingredientId))
        m_ticked.insert(ingredientId);
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::increaseServings()
{
    if (!isScalable())
        return;
    m_servings->increase();
    emit servingsChanged();
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::decreaseServings()
{
    // At 1 the control would not move, so returning here also spares a rebuild and signals without
    // a change.
    if (!isScalable() || m_servings->chosen() <= 1)
        return;
    m_servings->decrease();
    emit servingsChanged();
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::activateLink(const QString& link)
{
    if (link.startsWith(QStringLiteral("mention:"))) {
        // Everything after the 8 characters of "mention:" is the id, so an id containing a colon
        // stays whole.
        toggleIngredient(link.mid(8));
        return;
    }
    const QStringList parts = link.split(u':');
    if (parts.size() != 3 || parts[0] != QStringLiteral("timer"))
        return;
    const int s = parts[1].toInt();
    const int t = parts[2].toInt();
    // Checked against the current lists, since a rebuild can leave fewer steps or timers than the
    // clicked link was made for.
    if (s < 0 || s >= m_stepTimers.size() || t < 0 || t >= m_stepTimers[s].size())
        return;
    const StepTimer& timer = m_stepTimers[s][t];
    startTimer(timer.text, timer.seconds);
}

QVariantList CookingSession::timers() const
{
    QVariantList out;
    for (const RunningTimer& t : m_timers.timers()) {
        out.append(
            QVariantMap{{QStringLiteral("id"), t.id},
                        {QStringLiteral("label"), t.label},
                        {QStringLiteral("remaining"), formatTimerRemaining(t.remainingSeconds)},
                        {QStringLiteral("remainingSeconds"), t.remainingSeconds},
                        {QStringLiteral("isRunning"), t.isRunning},
                        {QStringLiteral("isFinished"), t.isFinished}});
    }
    return out;
}

// Changes the timers, then brings the ticker in line, then signals, so that listeners find both up
// to date. The other timer actions keep this order.
QString CookingSession::startTimer(const QString& label, int seconds)
{
    const QString id = m_timers.start(label, seconds);
    updateTicking();
    emit timersChanged();
    return id;
}

void CookingSession::toggleTimer(const QString& id)
{
    m_timers.togglePause(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::resetTimer(const QString& id)
{
    m_timers.reset(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::dismissTimer(const QString& id)
{
    m_timers.dismiss(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::tick()
{
    const QStringList finished = m_timers.tick();
    // One tone is requested per finished timer, so two ending in the same tick play twice. The
    // player is created when the first tone is due.
    for (int i = 0; i < finished.size(); ++i) {
        ++m_tones;
        if (!m_tone)
            m_tone = std::make_unique<TonePlayer>();
        m_tone->play();
    }
    // The last running timer may just have finished, in which case the ticker stops here.
    updateTicking();
    emit timersChanged();
}

void CookingSession::setAutoTick(bool on)
{
    if (m_autoTick == on)
        return;
    m_autoTick = on;
    updateTicking();
    emit autoTickChanged();
}

// Starts or stops the shared ticker to match the timers. It is started only when inactive because
// QTimer::start() on an active timer begins its interval again: adding a second timer would delay
// the next second of the first.
void CookingSession::updateTicking()
{
    bool anyRunning = false;
    for (const RunningTimer& t : m_timers.timers())
        anyRunning = anyRunning || t.isRunning;
    // One clock for all timers: it keeps its phase while any timer runs.
    if (m_autoTick && anyRunning && !m_ticker.isActive())
        m_ticker.start();
    else if ((!m_autoTick || !anyRunning) && m_ticker.isActive())
        m_ticker.stop();
}

void CookingSession::close()
{
    if (m_closed)
        return;
    // Set before anything else, so that savePosition and onRows already refuse work while the
    // stored position is removed and closed() is handled. A second call returns above and does not
    // emit again.
    m_closed = true;
    m_ticker.stop();
    frame::Services* s = services();
    if (s && s->prefs && s->prefs->remove)
        s->prefs->remove(QString::fromLatin1(kCookingStateKey));
    emit closed();
}

} // namespace pantrel::recipes
