// Where the points of a data set come from and how its rows are read: the data source description. A plain
// record with setters; the suppliers in sources/ read it. Owned by its data series.
#pragma once

#include "support/export.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumoplot {

enum class TSourceKind { Manual = 0, TextFile = 1, DataFile = 2, LumoSheet = 3, Database = 4, Link = 5 };
enum class TRowChoice { All = 0, ByNumber = 1, ByX = 2 };
enum class TColumnFormat { Number = 0, DateTime = 1 };
enum class TDateOrder { YearMonthDay = 0, DayMonthYear = 1, MonthDayYear = 2 };
enum class TTextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian, CodePage };

/// What the two parts of a time like 12:30 are. With a fraction behind it (12:30.5) it is minutes and seconds
/// in any case.
enum class TShortTimes { HoursAndMinutes, MinutesAndSeconds };

/// Times of day in X that begin again with the next day, or go on counting.
enum class TMidnight { BeginsAgain, RunsOn };

/// Whether the columns of rows that are divided by blanks are found by where their words stand.
enum class TColumnLayout { InTurn, Aligned };

/// Where the standard errors of Y come from: a column of the source, or a rule that gives each point one.
enum class TYErrorKind {
    None,
    Column,    ///< a column of the text source
    Constant,  ///< the same for all points
    Percent,   ///< a percentage of |Y|
    SquareRoot ///< √Y, of counts
};

struct TYErrorRule {
    TYErrorKind Kind = TYErrorKind::None;
    double Value = 0;        ///< the constant or the percentage, finite and above 0
    std::string Column = {}; ///< by number from 1 or by header name

    bool operator==(const TYErrorRule&) const = default;
};

/// Where the table of a database is, and what of it is asked for. An empty text asks for nothing special.
struct TDatabaseWish {
    /// A file's name, or a connection like "postgresql://user@host:5432/name", never with a password.
    std::string connection;
    std::string query;   ///< a SELECT of the user's own, which takes the place of the table
    std::string where;   ///< a condition in the database's language
    std::string orderBy; ///< columns in the database's language

    bool operator==(const TDatabaseWish&) const = default;
};

/// The connection without the password in it: "scheme://user:PASSWORD@host" and "…;PWD=PASSWORD;…".
std::string WithoutPassword(const std::string& connection);

/// How much of what a link brings is kept, the newest of it; 0 sets no limit.
struct TLinkLimit {
    std::int64_t rows = 0;
    double seconds = 0; ///< since a row came

    bool operator==(const TLinkLimit&) const = default;
};

class TDSInfo {
public:
    /// Row number that FileHasHeaders holds while the header rows are found from the text.
    static constexpr int kFindHeaders = -1;

    TSourceKind Kind() const { return m_kind; }
    /// File name or table name; empty for manual data.
    const std::string& SourceName() const { return m_sourceName; }
    bool DivideTextByWidth() const { return m_divideTextByWidth; }
    /// Number of header rows; kFindHeaders (the default) finds it from the text.
    int FileHasHeaders() const { return m_fileHasHeaders; }
    /// Separator characters; empty (the default) finds the separator from the text.
    const std::string& TextSeparators() const { return m_textSeparators; }
    /// Quote characters.
    const std::string& TextMarkers() const { return m_textMarkers; }
    /// Columns by number from 1 or by header name; empty (the default) finds them from the text.
    const std::string& XDataColumn() const { return m_xDataColumn; }
    const std::string& YDataColumn() const { return m_yDataColumn; }
    /// Where the standard errors of Y come from. A column asks for a reload, others do not.
    const TYErrorRule& YErrorRule() const { return m_yErrorRule; }
    /// Every n-th row is used, n >= 1; while AutoRowHitFreq is on it is computed from the budget of points.
    int RowSamplingFrequency() const { return m_rowSamplingFrequency; }
    /// Only some rows are read for the eye. Off (the default) reads every row.
    bool AutoRowHitFreq() const { return m_autoRowHitFreq; }
    /// Somebody has set how rows are sampled since the source was named: a long file changes nothing then.
    /// Not filed.
    bool IsSamplingChosen() const { return m_isSamplingChosen; }
    /// Width in characters of the columns of a text that is divided by width, at least 1.
    int ColumnWidth() const { return m_columnWidth; }
    TRowChoice RowChoiceMode() const { return m_rowChoiceMode; }
    double RowChoiceValue1() const { return m_rowChoiceValue1; }
    double RowChoiceValue2() const { return m_rowChoiceValue2; }
    TColumnFormat XFormat() const { return m_xFormat; }
    TColumnFormat YFormat() const { return m_yFormat; }
    /// Of a source of the kind Database, whose SourceName is the table.
    const TDatabaseWish& Database() const { return m_database; }
    /// Of a source of the kind Link, whose SourceName says what is followed (sources/link/link_place.h).
    const TLinkLimit& LinkLimit() const { return m_linkLimit; }
    /// The number of the link that feeds the data set while it does, else 0. Not filed.
    std::uint64_t FeedId() const { return m_feedId; }
    /// The description has changed since the points were last read from the source. Not filed.
    bool NeedsReload() const { return m_needsReload; }

    // Setters do nothing for an equal value, keep the old value where the new one is out of its range, and
    // otherwise store and set NeedsReload. Another kind or name of the source leaves the sampling open again.
    void SetKind(TSourceKind value) {
        if (!IsWithin(value, TSourceKind::Link) || value == m_kind) return;
        Store(m_kind, value);
        m_isSamplingChosen = false;
    }
    void SetSourceName(const std::string& value) {
        if (value == m_sourceName) return;
        Store(m_sourceName, value);
        m_isSamplingChosen = false;
    }
    void SetDivideTextByWidth(bool value) { Store(m_divideTextByWidth, value); }
    void SetFileHasHeaders(int value) {
        if (value >= kFindHeaders) Store(m_fileHasHeaders, value);
    }
    void SetTextSeparators(const std::string& value) { Store(m_textSeparators, value); }
    void SetTextMarkers(const std::string& value) { Store(m_textMarkers, value); }
    void SetXDataColumn(const std::string& value) { Store(m_xDataColumn, value); }
    void SetYDataColumn(const std::string& value) { Store(m_yDataColumn, value); }
    void SetYErrorRule(const TYErrorRule& value) {
        if (value == m_yErrorRule) return;
        m_needsReload |= value.Kind == TYErrorKind::Column;
        m_yErrorRule = value;
    }
    void SetRowSamplingFrequency(int value) {
        if (value < 1) return;
        Store(m_rowSamplingFrequency, value);
        m_isSamplingChosen = true;
    }
    void SetAutoRowHitFreq(bool value) {
        Store(m_autoRowHitFreq, value);
        m_isSamplingChosen = true;
    }
    void SetColumnWidth(int value) {
        if (value >= 1) Store(m_columnWidth, value);
    }
    void SetRowChoiceMode(TRowChoice value) {
        if (IsWithin(value, TRowChoice::ByX)) Store(m_rowChoiceMode, value);
    }
    void SetRowChoiceValue1(double value) { Store(m_rowChoiceValue1, value); }
    void SetRowChoiceValue2(double value) { Store(m_rowChoiceValue2, value); }
    void SetXFormat(TColumnFormat value) {
        if (IsWithin(value, TColumnFormat::DateTime)) Store(m_xFormat, value);
    }
    void SetYFormat(TColumnFormat value) {
        if (IsWithin(value, TColumnFormat::DateTime)) Store(m_yFormat, value);
    }
    /// A password in the connection is left out.
    XYGRAPH_EXPORT void SetDatabase(TDatabaseWish value);
    void SetLinkLimit(const TLinkLimit& value) {
        if (value.rows >= 0 && value.seconds >= 0) Store(m_linkLimit, value);
    }
    void SetFeedId(std::uint64_t value) { m_feedId = value; }
    /// Clears or sets the reload flag: a supplier clears it when it has filled the data set.
    void SetNeedsReload(bool value) { m_needsReload = value; }
    void SetSamplingChosen(bool value) { m_isSamplingChosen = value; }
    /// Stores the frequency that a supplier worked out from its budget; no reload is needed for that.
    void NoteRowSamplingFrequency(int value) { m_rowSamplingFrequency = value; }

    bool operator==(const TDSInfo&) const = default;

private:
    template <class TEnum>
    static bool IsWithin(TEnum value, TEnum last) {
        return static_cast<int>(value) >= 0 && value <= last;
    }
    template <class TField, class TValue>
    void Store(TField& field, const TValue& value) {
        if (field == value) return;
        field = value;
        m_needsReload = true;
    }

    TSourceKind m_kind = TSourceKind::Manual;
    std::string m_sourceName;
    bool m_divideTextByWidth = false;
    int m_fileHasHeaders = kFindHeaders;
    std::string m_textSeparators;
    std::string m_textMarkers = "\"";
    std::string m_xDataColumn;
    std::string m_yDataColumn;
    TYErrorRule m_yErrorRule;
    int m_rowSamplingFrequency = 1;
    bool m_autoRowHitFreq = false;
    bool m_isSamplingChosen = false;
    int m_columnWidth = 10;
    TRowChoice m_rowChoiceMode = TRowChoice::All;
    double m_rowChoiceValue1 = 0;
    double m_rowChoiceValue2 = 0;
    TColumnFormat m_xFormat = TColumnFormat::Number;
    TColumnFormat m_yFormat = TColumnFormat::Number;
    TDatabaseWish m_database;
    TLinkLimit m_linkLimit;
    std::uint64_t m_feedId = 0;
    bool m_needsReload = false;
};

/// What a user has chosen among the readings of a file and TDSInfo has no field for. Empty: found from the
/// text.
struct TTextWishes {
    std::optional<TTextEncoding> encoding;
    std::optional<char> decimalSign;
    std::optional<TDateOrder> dateOrder;
    std::optional<TShortTimes> shortTimes;
    std::optional<TMidnight> midnight;
    std::optional<std::string> quotes;    ///< the text markers
    std::optional<TColumnLayout> columns; ///< of rows that are divided by blanks

    bool operator==(const TTextWishes&) const = default;
};

} // namespace lumoplot
