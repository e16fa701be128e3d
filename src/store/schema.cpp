/*
 * Turns the column values of a write into a checked Change, or into an error value that says what
 * is wrong. Values from QML or JSON first pass through valuesFromVariantMap. validateInsert and
 * validateUpdate then find the table, run the shared checkValues and build the Change last, so a
 * rejected write leaves nothing half made. The schema behind these checks is built once and only
 * read afterwards. Time text is the other half: toTimeText and parseTimeText convert by integer
 * arithmetic on day counts, and the parser accepts a text only when formatting its result gives
 * the same text again.
 */
#include "store/schema.h"

#include "store/ids.h"

#include <QByteArray>
#include <QDateTime>
#include <cmath>
#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <msgpack.hpp>

namespace pantrel::store {

namespace {

ColumnDef col(const char* name, ColumnType type, bool nullable = false)
{
    return ColumnDef{QString::fromLatin1(name), type, nullable};
}

constexpr auto Text = ColumnType::Text;
constexpr auto Short = ColumnType::ShortText;
constexpr auto Number = ColumnType::Number;
constexpr auto Flag = ColumnType::Flag;
constexpr auto RowId = ColumnType::RowId;
// Passed as the third argument of col; a column without it must be present in an insert and
// refuses null in both shapes of write.
constexpr bool Null = true;

// The types here decide what a write may hold. An insert into recipes needs title, method and
// rating, while url may be left out. The recipeId of groceryItems is nullable Text, so it takes
// any string, whereas the RowId one of ingredients must pass isValidId.
Schema buildAppSchema()
{
    auto table = [](const char* name, std::vector<ColumnDef> columns) {
        return TableDef{QString::fromLatin1(name), std::move(columns)};
    };
    return {
        table("images", {col("relation", Short), col("relationId", Short), col("image", Text),
                         col("sortOrder", Number, Null)}),
        table("recipes", {col("title", Short), col("description", Text, Null), col("method", Text),
                          col("rating", Number), col("url", Text, Null),
                          col("prepTime", Text, Null), col("cookTime", Text, Null),
                          col("totalTime", Text, Null), col("servings", Text, Null),
                          col("notes", Text, Null), col("nutrition", Text, Null)}),
        table("ingredients", {col("recipeId", RowId), col("item", Short)}),
        table("recipeTags", {col("recipeId", RowId), col("tag", Short)}),
        table("groceryLists", {col("name", Short), col("notes", Text, Null)}),
        table("groceryItems",
              {col("groceryListId", RowId), col("item", Short), col("normalizedItem", Text, Null),
               col("quantity", Text, Null), col("unit", Text, Null), col("amount", Text, Null),
               col("aisle", Text, Null), col("isChecked", Flag), col("recipeId", Text, Null),
               col("recipeName", Text, Null)}),
        table("ingredientMappings",
              {col("normalizedName", Short), col("displayName", Short), col("aisle", Short)}),
        table("aisleConfigs", {col("name", Short), col("sortOrder", Short)}),
        table("mealPlans", {col("name", Short), col("startDate", Text), col("endDate", Text),
                            col("notes", Text, Null)}),
        table("mealPlanItems",
              {col("mealPlanId", RowId), col("recipeId", RowId), col("date", Text),
               col("mealType", Text), col("servings", Text, Null), col("notes", Text, Null)}),
        table("menus", {col("name", Short), col("occasion", Text, Null), col("date", Text, Null),
                        col("servings", Text, Null), col("notes", Text, Null)}),
        table("menuItems", {col("menuId", RowId), col("recipeId", RowId), col("course", Text),
                            col("servings", Text, Null), col("notes", Text, Null),
                            col("sortOrder", Text, Null)}),
        table("collections",
              {col("name", Short), col("description", Text, Null), col("coverImageId", Text, Null),
               col("isSmart", Flag), col("smartCriteria", Text, Null)}),
        table("collectionItems", {col("collectionId", RowId), col("recipeId", RowId),
                                  col("notes", Text, Null), col("sortOrder", Text, Null)}),
        table("categories", {col("name", Short), col("parentId", Text, Null),
                             col("sortOrder", Text, Null), col("color", Text, Null)}),
        table("recipeCategories", {col("recipeId", RowId), col("categoryId", RowId)}),
        // Households. `spaces` are the person's own rows: one per shared space they hold (row
        // id: the space's owner id), its secret sealed under the person's keys. The others
        // live in each space: its members (row id: member id), its invites (row id: invite
        // id) and, after a member was removed, the new secret sealed to each remaining member.
        table("spaces", {col("name", Short), col("secret", Text), col("state", Short),
                         col("memberName", Text, Null), col("inviteId", Text, Null),
                         col("inviterName", Text, Null), col("problem", Text, Null)}),
        table("spaceMembers",
              {col("displayName", Short), col("publicKey", Short), col("status", Short)}),
        table("spaceInvites", {col("expires", Text, Null), col("createdBy", Text, Null),
                               col("usedBy", Text, Null)}),
        table("spaceKeys", {col("memberId", Short), col("newSpaceId", Short), col("secret", Short),
                            col("spaceName", Text, Null)}),
    };
}

StoreError validationError(const QString& message)
{
    return StoreError{QStringLiteral("ValidationError"), message};
}

// The wording completes the sentence "table.column must be ..." in checkValues, so each text has
// to read well after those words.
QString typeName(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return QStringLiteral("text");
    case ColumnType::ShortText:
        return QStringLiteral("short text (1 to 1000 characters)");
    case ColumnType::Number:
        return QStringLiteral("number");
    case ColumnType::Flag:
        return QStringLiteral("flag (0 or 1)");
    case ColumnType::RowId:
        return QStringLiteral("row id");
    case ColumnType::TimeText:
        return QStringLiteral("time text");
    }
    return {};
}

// Shared checks of both shapes: known keys, typed values, size limit.
bool isSafeInteger(double d)
{
    // The limit is 2^53 - 1. Up to it a whole double is exact, so the cast to a 64-bit integer in
    // messagePackSize loses nothing: 3.0 passes, 3.5 and 2^53 do not.
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740991.0;
}

// Whether the values encode to more than kMaxMutationBytes. A bound that takes every
// header at its widest and every UTF-16 unit as 3 UTF-8 bytes (the most one can need)
// settles almost every write without encoding it.
bool exceedsMutationLimit(const Values& values)
{
    // Five bytes are the widest map header, and likewise the widest string or binary header below;
    // 9 is a type byte plus 8 bytes of number. A "title" of 10 characters gives 5 + (5 + 15) + (5
    // + 30) = 60.
    qsizetype bound = 5;
    for (const auto& [name, value] : values) {
        bound += 5 + 3 * name.size();
        if (const QString* s = std::get_if<QString>(&value))
            bound += 5 + 3 * s->size();
        else if (const QByteArray* b = std::get_if<QByteArray>(&value))
            bound += 5 + b->size();
        else
            bound += 9;
    }
    // The bound is at least the real size, so staying within the limit settles the answer and the
    // && skips the encoding. 300000 ASCII characters give a bound above 900000 and are encoded,
    // then pass at about 300000 bytes.
    return bound > kMaxMutationBytes && messagePackSize(values) > kMaxMutationBytes;
}

// Returns the first problem found, or nullopt when the values are fine. The names id and isDeleted
// are let through for updates alone; in an insert they match no column of the table and are
// refused as not writable.
std::optional<StoreError> checkValues(const TableDef& table, const Values& values, bool isUpdate)
{
    for (const auto& [name, value] : values) {
        if (isUpdate && name == QLatin1String("id"))
            continue;
        if (isUpdate && name == QLatin1String("isDeleted")) {
            // Null is refused here as well, which lets validateUpdate read the value with
            // std::get<double> without a further check.
            if (!valueHasType(value, ColumnType::Flag, false))
                return validationError(QStringLiteral("isDeleted must be 0 or 1"));
            continue;
        }
        const ColumnDef* column = table.column(name);
        if (!column)
            return validationError(
                QStringLiteral("\"%1\" is not a writable column of %2").arg(name, table.name));
        if (!valueHasType(value, column->type, column->nullable))
            return validationError(
                QStringLiteral("%1.%2 must be %3%4")
                    .arg(table.name, name,
                         column->nullable ? QStringLiteral("null or ") : QString(),
                         typeName(column->type)));
    }
    // Compares each pair of names, including id and isDeleted. validateUpdate relies on this: its
    // own scan for the id would otherwise silently take the last of two.
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[i].first == values[j].first)
                return validationError(QStringLiteral("%1 is given twice").arg(values[i].first));
    // The limit covers the whole write, with the id and the isDeleted of an update counted in. It
    // comes last because it may have to encode the values.
    if (exceedsMutationLimit(values))
        return validationError(
            QStringLiteral("The values of this write exceed %1 bytes").arg(kMaxMutationBytes));
    return std::nullopt;
}

} // namespace

// The result points into the columns vector, so it holds only as long as that vector is neither
// changed nor destroyed. Names must match exactly, including case.
const ColumnDef* TableDef::column(const QString& columnName) const
{
    for (const auto& c : columns)
        if (c.name == columnName)
            return &c;
    return nullptr;
}

const Schema& appSchema()
{
    // Built on the first call and kept until the program ends, so table and column pointers taken
    // from it stay valid. C++ makes this initialization happen once even when threads race to it.
    static const Schema schema = buildAppSchema();
    return schema;
}

const TableDef* findTable(const Schema& schema, const QString& name)
{
    for (const auto& t : schema)
        if (t.name == name)
            return &t;
    return nullptr;
}

bool valueHasType(const Value& value, ColumnType type, bool nullable)
{
    // Null is settled before the type is looked at, so the cases below deal with real values
    // alone.
    if (isNull(value))
        return nullable;
    switch (type) {
    case ColumnType::Number:
        return std::holds_alternative<double>(value);
    case ColumnType::Flag: {
        const double* d = std::get_if<double>(&value);
        return d && (*d == 0.0 || *d == 1.0);
    }
    case ColumnType::Text:
        return std::holds_alternative<QString>(value);
    case ColumnType::ShortText: {
        const QString* s = std::get_if<QString>(&value);
        // size() counts UTF-16 units, so a character outside the Basic Multilingual Plane, such as
        // most emoji, uses two of the 1000.
        return s && !s->isEmpty() && s->size() <= 1000;
    }
    case ColumnType::RowId: {
        const QString* s = std::get_if<QString>(&value);
        return s && isValidId(*s);
    }
    case ColumnType::TimeText: {
        const QString* s = std::get_if<QString>(&value);
        return s && isTimeText(*s);
    }
    }
    return false;
}

// Really encodes the map into a buffer and returns its length. The count given to pack_map must
// equal the number of pairs written after it, or the bytes would not form one map.
qsizetype messagePackSize(const Values& values)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> pk(buffer);
    pk.pack_map(uint32_t(values.size()));
    for (const auto& [name, value] : values) {
        const QByteArray key = name.toUtf8();
        pk.pack_str(uint32_t(key.size()));
        pk.pack_str_body(key.constData(), uint32_t(key.size()));
        if (isNull(value)) {
            pk.pack_nil();
        } else if (const double* d = std::get_if<double>(&value)) {
            // Integers take the shortest form that fits: 5.0 is packed as one byte, while 5.5
            // needs the nine bytes of a double.
            if (isSafeInteger(*d))
                pk.pack(std::int64_t(*d));
            else
                pk.pack_double(*d);
        } else if (const QString* s = std::get_if<QString>(&value)) {
            // The header states the length in UTF-8 bytes, which can differ from s->size(), so the
            // text is converted first: "é" is one UTF-16 unit but two bytes.
            const QByteArray utf8 = s->toUtf8();
            pk.pack_str(uint32_t(utf8.size()));
            pk.pack_str_body(utf8.constData(), uint32_t(utf8.size()));
        } else {
            const QByteArray& b = std::get<QByteArray>(value);
            pk.pack_bin(uint32_t(b.size()));
            pk.pack_bin_body(b.constData(), uint32_t(b.size()));
        }
    }
    return qsizetype(buffer.size());
}

// The given values are checked before the missing ones are looked for. The Change leaves isDelete
// unset and ownerId empty; routeChanges can fill the latter.
Result<Change> validateInsert(const Schema& schema, const QString& tableName, const Values& values)
{
    const TableDef* table = findTable(schema, tableName);
    if (!table)
        return validationError(QStringLiteral("Unknown table %1").arg(tableName));
    if (auto error = checkValues(*table, values, false))
        return *error;
    // Values that are present already have the right type and are not null where that is
    // forbidden, so absence is all that is left to test. An insert into ingredients with just an
    // item stops here with "ingredients.recipeId is required".
    for (const auto& column : table->columns) {
        if (column.nullable)
            continue;
        const bool present = std::any_of(values.begin(), values.end(),
                                         [&](const auto& kv) { return kv.first == column.name; });
        if (!present)
            return validationError(QStringLiteral("%1.%2 is required").arg(tableName, column.name));
    }
    Change change;
    change.table = tableName;
    // The id is drawn after the last check that can fail, and a caller cannot choose it because
    // checkValues refuses an id column in an insert.
    change.id = newRowId();
    change.values = values;
    change.isInsert = true;
    return change;
}

// Unlike an insert, an update may name a subset of the columns, so nothing is reported as missing
// except the id. An update with the id alone succeeds and gives a Change without values.
Result<Change> validateUpdate(const Schema& schema, const QString& tableName, const Values& values)
{
    const TableDef* table = findTable(schema, tableName);
    if (!table)
        return validationError(QStringLiteral("Unknown table %1").arg(tableName));
    QString id;
    for (const auto& [name, value] : values)
        if (name == QLatin1String("id")) {
            // The id needs its own check here because checkValues skips it.
            const QString* s = std::get_if<QString>(&value);
            if (!s || !isValidId(*s))
                return validationError(
                    QStringLiteral("The id of an update must be a valid row id"));
            id = *s;
        }
    if (id.isEmpty())
        return validationError(QStringLiteral("An update must contain the row id"));
    if (auto error = checkValues(*table, values, true))
        return *error;
    Change change;
    change.table = tableName;
    change.id = id;
    for (const auto& [name, value] : values) {
        if (name == QLatin1String("id"))
            continue;
        if (name == QLatin1String("isDeleted")) {
            // Three outcomes are kept apart: isDeleted 1 gives true, 0 gives false, and an update
            // that does not mention it leaves the optional empty, so the deletion flag is not
            // touched.
            change.isDelete = std::get<double>(value) == 1.0;
            continue;
        }
        change.values.emplace_back(name, value);
    }
    return change;
}

// Civil-date conversions (proleptic Gregorian, UTC), exact for the clock's whole range.
namespace {

// Returns the days since 1970-01-01, negative before it. Years are counted from March, which puts
// the leap day at the end of a year, and grouped in eras of 400 years, each 146097 days long.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years, so yoe stays within
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year, from 0. For 1970-01-01 the year becomes 1969, so era is 4, yoe
    // 369, doy (153 * 10 + 2) / 5 = 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

// The inverse of daysFromCivil, with the results in y, m and d. Day 0 gives era 4 and doe 135080,
// then yoe 369, doy 306 and mp 10, which is January 1; the last line moves the year from 1969 to
// 1970.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365; without that, the last days of some
    // years would be counted into the next one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = std::int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// C++ division rounds toward zero, so one is subtracted when there is a remainder and the signs
// differ: -1 / 86400000 is 0, but the result here is -1. The divisor must not be zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

QString toTimeText(qint64 ms)
{
    // Rounding down keeps rest within 0 to 86399999 before 1970 too. For ms = -1 days is -1 and
    // rest 86399999, which reads 1969-12-31T23:59:59.999Z.
    const std::int64_t days = floorDiv(ms, 86400000);
    std::int64_t rest = ms - days * 86400000;
    std::int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    const int hh = int(rest / 3600000);
    rest %= 3600000;
    const int mm = int(rest / 60000);
    rest %= 60000;
    const int ss = int(rest / 1000);
    const int sss = int(rest % 1000);
    // Such years do not fit the four digits of the fixed layout. The text made here is readable,
    // but parseTimeText refuses it.
    if (y < 0 || y > 9999)
        return QString::asprintf("%04lld-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<long long>(y),
                                 m, d, hh, mm, ss, sss);
    // Written digit by digit: every change of every write is stamped with one.
    char16_t out[24] = {u'0', u'0', u'0', u'0', u'-', u'0', u'0', u'-', u'0', u'0', u'T', u'0',
                        u'0', u':', u'0', u'0', u':', u'0', u'0', u'.', u'0', u'0', u'0', u'Z'};
    // Fills the field from its last digit to its first, which leaves leading zeros in place:
    // put(20, 3, 7) writes 007. Digits beyond the width would be dropped, so the value has to fit.
    auto put = [&out](int at, int width, unsigned value) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            out[i] = char16_t(u'0' + value % 10);
    };
    put(0, 4, unsigned(y));
    put(5, 2, m);
    put(8, 2, d);
    put(11, 2, unsigned(hh));
    put(14, 2, unsigned(mm));
    put(17, 2, unsigned(ss));
    put(20, 3, unsigned(sss));
    return QString(reinterpret_cast<const QChar*>(out), 24);
}

std::optional<qint64> parseTimeText(const QString& text)
{
    // The fixed length lets the loop and num below index the text without further checks.
    if (text.size() != 24)
        return std::nullopt;
    static const char pattern[] = "dddd-dd-ddTdd:dd:dd.dddZ";
    for (int i = 0; i < 24; ++i) {
        const char16_t c = text[i].unicode();
        // A 'd' stands for one ASCII digit; other pattern characters must match exactly, so a
        // lower-case z or a space in place of the T fails.
        if (pattern[i] == 'd' ? !(c >= '0' && c <= '9') : c != char16_t(pattern[i]))
            return std::nullopt;
    }
    auto num = [&](int from, int len) {
        int v = 0;
        for (int i = from; i < from + len; ++i)
            v = v * 10 + (text[i].unicode() - '0');
        return v;
    };
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2),
              s = num(17, 2), ms = num(20, 3);
    if (mo < 1 || mo > 12 || d < 1 || d > 31)
        return std::nullopt;
    // Days, hours, minutes and seconds that are too large simply carry over: 2023-02-30 lands on
    // 2023-03-02 and 24:00:00 on the next midnight.
    const qint64 value = daysFromCivil(y, unsigned(mo), unsigned(d)) * 86400000 +
                         qint64(h) * 3600000 + qint64(mi) * 60000 + qint64(s) * 1000 + ms;
    // Reading back must give the same text (rejects 2023-02-30, 24:00:00, 23:60 ...).
    if (toTimeText(value) != text)
        return std::nullopt;
    return value;
}

// Two kinds of empty are kept apart: a Value holding null is a successful result, while nullopt
// says that the kind cannot be stored.
std::optional<Value> valueFromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Value{};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Value{v.toDouble()};
    case QMetaType::QString:
        return Value{v.toString()};
    case QMetaType::QByteArray:
        return Value{v.toByteArray()};
    default:
        return std::nullopt;
    }
}

QVariant valueToVariant(const Value& v)
{
    if (const double* d = std::get_if<double>(&v))
        return *d;
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    if (const QByteArray* b = std::get_if<QByteArray>(&v))
        return *b;
    // A variant holding nullptr is valid but null, so QML sees null rather than undefined, and
    // valueFromVariant turns it back into a null Value.
    return QVariant::fromValue(nullptr);
}

// One value of an unsupported kind fails the whole map. The values come out in key order, since
// QVariantMap is sorted, and without duplicate names.
std::optional<Values> valuesFromVariantMap(const QVariantMap& map)
{
    Values values;
    for (auto it = map.begin(); it != map.end(); ++it) {
        auto value = valueFromVariant(it.value());
        if (!value)
            return std::nullopt;
        values.emplace_back(it.key(), std::move(*value));
    }
    return values;
}

} // namespace pantrel::store
