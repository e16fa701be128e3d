/*
 * Drives cooking mode from one live store query. bind() reads the preferences and subscribes,
 * onRows() copies the row into members, and rebuildSteps() turns the method text into rich text;
 * ticks and servings go through rebuildSteps() again, since both show inside the steps. Timer
 * chips refer to stepTimers_ by index, and activateLink() resolves them. All timers share one
 * ticker, which updateTicking() starts and stops. Moving to another step writes the position to
 * the preferences, and close() removes it and blocks later saves.
 */
#include "recipes/cookmode/cooking_session.h"

#include "frame/core/preference_access.h"
#include "frame/core/services.h"
#include "recipes/cooking/cooking_position.h"
#include "recipes/cooking/ingredient_mentions.h"
#include "recipes/cooking/step_layout.h"
#include "recipes/cooking/step_splitter.h"
#include "recipes/cooking/timer_detection.h"
#include "recipes/cookmode/tone_player.h"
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

// The ingredients come back as one JSON array inside the recipe's row, sorted in the inner select
// so that the array is built in that order. IS NOT 1 also keeps rows whose isDeleted is NULL,
// which a plain != would drop.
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
    // Escaping has to come first, or the ampersand of the inserted no-break spaces would itself be
    // escaped.
    return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
}

} // namespace

CookingSession::CookingSession(QObject* parent) : QObject(parent)
{
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &CookingSession::tick);
}

CookingSession::~CookingSession()
{
    // The subscription's callback holds this object, so it must end before the object does.
    unbind();
}

frame::Services* CookingSession::services()
{
    // Looked up again on each call until found, since the object has no QML engine yet while it is
    // being constructed.
    if (!services_)
        services_ = frame::servicesOf(qmlEngine(this));
    return services_;
}

qint64 CookingSession::now() const
{
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

void CookingSession::componentComplete()
{
    // Until this point setRecipeId() only stores the id, so the first bind() happens once the
    // initial QML properties are set.
    complete_ = true;
    bind();
}

void CookingSession::setRecipeId(const QString& id)
{
    if (id == recipeId_)
        return;
    // Clears loaded_ before the id changes, so that savePosition() cannot store the old recipe's
    // step under the new id.
    unbind();
    recipeId_ = id;
    emit recipeIdChanged();
    if (complete_)
        bind();
}

void CookingSession::unbind()
{
    if (unsubscribe_)
        unsubscribe_();
    unsubscribe_ = nullptr;
    loaded_ = false;
    wasPresent_ = false;
}

void CookingSession::bind()
{
    frame::Services* s = services();
    if (recipeId_.isEmpty() || !s || !s->store)
        return;
    if (s->prefs && s->prefs->read) {
        // Read once per opening: the settings page writes them.
        inlineUnits_ = s->prefs->read(QStringLiteral("pantrel-cooking-inline-units")) !=
                       QStringLiteral("false");
        measurement_ = int(measurementSystemFromPreference(
            s->prefs->read(QStringLiteral("pantrel-measurement-system"))));
        // Looked up before any rows are handled, because onRows() saves the position on its first
        // load and would overwrite the stored one.
        const SavedStepLookup saved = lookupSavedStep(
            s->prefs->read(QString::fromLatin1(kCookingStateKey)), recipeId_, now());
        if (saved.remove && s->prefs->remove)
            s->prefs->remove(QString::fromLatin1(kCookingStateKey));
        startStep_ = saved.step;
    }
    const auto key = s->store->createQuery(recipeSql(), {store::Value(recipeId_)});
    if (!key) {
        qWarning().noquote() << "[cooking] query refused:" << key.error().toString();
        return;
    }
    queryKey_ = key.value();
    unsubscribe_ = s->store->subscribeQuery(queryKey_, [this] { onRows(); });
    if (!s->store->getQueryRows(queryKey_).rows.empty())
        onRows();
}

void CookingSession::onRows()
{
    frame::Services* s = services();
    if (!s || !s->store || closed_)
        return;
    const store::QueryRows& rows = s->store->getQueryRows(queryKey_);
    if (rows.rows.empty()) {
        // An empty result before any row was seen may only mean that nothing has loaded yet, so it
        // is not reported as a removal. Clearing wasPresent_ keeps the signal to one per
        // disappearance.
        if (wasPresent_) {
            wasPresent_ = false;
            emit recipeRemoved();
        }
        return;
    }
    wasPresent_ = true;
    const store::Row& row = rows.rows.front();
    auto text = [&](const char* name) {
        const int i = rows.columnIndex(QString::fromLatin1(name));
        // A missing column or a value that is not text, such as NULL, reads as an empty string.
        const QString* t = i >= 0 ? std::get_if<QString>(&row[i]) : nullptr;
        return t ? *t : QString();
    };
    const bool first = !loaded_;
    const QString servingsText = text("servings");
    title_ = text("title");
    method_ = text("method");
    lines_.clear();
    const QJsonArray items = QJsonDocument::fromJson(text("ingredients").toUtf8()).array();
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        lines_.append(
            {o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("item")).toString()});
    }
    // Built anew only when the servings text changes, so that an edit to the method or an
    // ingredient keeps the servings the cook has chosen.
    if (first || servingsText != servingsText_) {
        servingsText_ = servingsText;
        servings_.emplace(servingsText_);
        emit servingsChanged();
    }
    QStringList names;
    for (const Line& line : std::as_const(lines_))
        names << parseIngredient(line.text).name;
    panelOrder_ = ingredientPanelOrder(method_, names);
    // Set before the calls below: goTo() and savePosition() do nothing while it is false.
    loaded_ = true;
    rebuildSteps();
    if (first) {
        // The method may have shrunk since the step was saved: 7 with five steps left becomes 4,
        // and with no steps the inner qMax makes it 0.
        current_ = qBound(0, startStep_.value_or(0), qMax(0, stepCount() - 1));
        emit currentStepChanged();
        savePosition();
    } else if (current_ >= stepCount() && stepCount() > 0) {
        // An edit cut off the current step: from index 6 with four steps left, the cook lands on
        // 3, and goTo() saves that.
        goTo(stepCount() - 1);
    }
    emit recipeChanged();
    emit panelChanged();
}

// Replaces steps_, stepTimers_, stepMentions_ and stepViews_ together, all indexed by step, so
// that the links in the new html match the lists they point into. Detection works on the plain
// text; layoutStep() then cuts it into segments, whose index refers to that step's timers or
// mentions.
void CookingSession::rebuildSteps()
{
    QList<MentionSource> sources;
    for (const Line& line : std::as_const(lines_)) {
        const ParsedIngredient parsed = parseIngredient(line.text);
        // Names of one character or none are left out, so they get no chips.
        if (parsed.name.size() > 1)
            sources.append(mentionSource(line.id, parsed));
    }
    const MentionDetector detector(sources);
    const QStringList texts = splitSteps(method_);
    steps_ = texts;
    stepTimers_.clear();
    stepMentions_.clear();
    stepViews_.clear();
    const double ratio = servings_ ? servings_->ratio() : 1.0;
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
                // The step counts from 0 in the link but from 1 in the number shown: the first
                // timer of step 3 is timer:2:0.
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
                // Ticks go by ingredient id, so one tick strikes out that ingredient in each step
                // that mentions it.
                const bool ticked = ticked_.contains(m.ingredientId);
                html += QStringLiteral("<a href=\"mention:") + m.ingredientId.toHtmlEscaped() +
                        QStringLiteral("\" style=\"text-decoration:none\"><span style=\"") +
                        QString::fromLatin1(ticked ? kTickedChip : kMentionChip) +
                        QStringLiteral("\">&nbsp;") +
                        unbroken(mentionChipText(m, inlineUnits_, ratio)) +
                        QStringLiteral("&nbsp;</span></a>");
                break;
            }
            }
        }
        stepTimers_.append(timers);
        stepMentions_.append(mentions);
        stepViews_.append(
            QVariantMap{{QStringLiteral("number"), s + 1}, {QStringLiteral("html"), html}});
    }
    emit stepsChanged();
}

void CookingSession::savePosition()
{
    frame::Services* s = services();
    // Nothing is written before loading, when current_ may still belong to the previous recipe,
    // nor after close(), which removes the entry.
    if (closed_ || !loaded_ || !s || !s->prefs || !s->prefs->write)
        return;
    s->prefs->write(QString::fromLatin1(kCookingStateKey),
                    cookingStateText(recipeId_, current_, now()));
}

void CookingSession::goTo(int step)
{
    if (!loaded_ || stepCount() == 0)
        return;
    // Requests out of range land on the nearest end: with five steps, 9 becomes 4 and -1 becomes
    // 0.
    step = qBound(0, step, stepCount() - 1);
    if (step == current_)
        return;
    current_ = step;
    emit currentStepChanged();
    savePosition();
}

void CookingSession::next()
{
    if (current_ + 1 < stepCount())
        goTo(current_ + 1);
}

void CookingSession::previous()
{
    if (current_ > 0)
        goTo(current_ - 1);
}

void CookingSession::setPanelOpen(bool open)
{
    if (panelOpen_ == open)
        return;
    panelOpen_ = open;
    emit panelOpenChanged();
}

QVariantList CookingSession::panelLines() const
{
    QVariantList out;
    const auto system = MeasurementSystem(measurement_);
    // Without scalable servings both values are 1, a factor of 1, while the measurement system is
    // still passed on.
    const double from = servings_ && servings_->isScalable() ? servings_->recipeServings() : 1;
    const double to = servings_ && servings_->isScalable() ? servings_->chosen() : 1;
    for (int index : panelOrder_) {
        if (index < 0 || index >= lines_.size())
            continue;
        const Line& line = lines_[index];
        out.append(QVariantMap{
            {QStringLiteral("id"), line.id},
            {QStringLiteral("text"), displayIngredientLine(line.text, from, to, system)},
            {QStringLiteral("ticked"), ticked_.contains(line.id)}});
    }
    return out;
}

int CookingSession::tickedCount() const
{
    // Counted over the lines, not taken from the size of ticked_, which can still hold ids of
    // ingredients since removed from the recipe.
    int count = 0;
    for (const Line& line : lines_)
        count += ticked_.contains(line.id) ? 1 : 0;
    return count;
}

void CookingSession::toggleIngredient(const QString& ingredientId)
{
    if (ingredientId.isEmpty())
        return;
    // remove() returns false when the id was not in the set, so the two calls together flip the
    // tick.
    if (!ticked_.remove(ingredientId))
        ticked_.insert(ingredientId);
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::increaseServings()
{
    if (!isScalable())
        return;
    servings_->increase();
    emit servingsChanged();
    // Mention chips take the servings ratio, so the steps are laid out again as well as the panel.
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::decreaseServings()
{
    if (!isScalable() || servings_->chosen() <= 1)
        return;
    servings_->decrease();
    emit servingsChanged();
    rebuildSteps();
    emit panelChanged();
}

void CookingSession::activateLink(const QString& link)
{
    if (link.startsWith(QStringLiteral("mention:"))) {
        toggleIngredient(link.mid(8));
        return;
    }
    const QStringList parts = link.split(u':');
    if (parts.size() != 3 || parts[0] != QStringLiteral("timer"))
        return;
    const int s = parts[1].toInt();
    const int t = parts[2].toInt();
    // The indexes come out of link text and may lie past the lists after an edit, so they are
    // checked before use.
    if (s < 0 || s >= stepTimers_.size() || t < 0 || t >= stepTimers_[s].size())
        return;
    const StepTimer& timer = stepTimers_[s][t];
    startTimer(timer.text, timer.seconds);
}

QVariantList CookingSession::timers() const
{
    QVariantList out;
    for (const RunningTimer& t : timers_.timers()) {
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

QString CookingSession::startTimer(const QString& label, int seconds)
{
    const QString id = timers_.start(label, seconds);
    updateTicking();
    emit timersChanged();
    return id;
}

void CookingSession::toggleTimer(const QString& id)
{
    timers_.togglePause(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::resetTimer(const QString& id)
{
    timers_.reset(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::dismissTimer(const QString& id)
{
    timers_.dismiss(id);
    updateTicking();
    emit timersChanged();
}

void CookingSession::tick()
{
    const QStringList finished = timers_.tick();
    for (int i = 0; i < finished.size(); ++i) {
        ++tones_;
        if (!tone_)
            tone_ = std::make_unique<TonePlayer>();
        tone_->play();
    }
    // The timers that ended here may have been the last ones running, and then the ticker can
    // stop.
    updateTicking();
    emit timersChanged();
}

void CookingSession::setAutoTick(bool on)
{
    if (autoTick_ == on)
        return;
    autoTick_ = on;
    updateTicking();
    emit autoTickChanged();
}

void CookingSession::updateTicking()
{
    // Starting an active QTimer restarts its interval, so without the isActive() check a timer
    // added in mid-second would delay the tick for those already running.
    bool anyRunning = false;
    for (const RunningTimer& t : timers_.timers())
        anyRunning = anyRunning || t.isRunning;
    // One clock for all timers: it keeps its phase while any timer runs.
    if (autoTick_ && anyRunning && !ticker_.isActive())
        ticker_.start();
    else if ((!autoTick_ || !anyRunning) && ticker_.isActive())
        ticker_.stop();
}

void CookingSession::close()
{
    if (closed_)
        return;
    // Set first, so that a later row or step change cannot write back the position removed below.
    closed_ = true;
    ticker_.stop();
    frame::Services* s = services();
    if (s && s->prefs && s->prefs->remove)
        s->prefs->remove(QString::fromLatin1(kCookingStateKey));
    emit closed();
}

} // namespace pantrel::recipes
