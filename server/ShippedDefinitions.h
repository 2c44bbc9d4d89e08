// The definitions the modules ship, as they hand them to the server: form
// definitions, print templates (a parent named by its maker id), column
// sets (their template by maker id) and stored instances (their class by
// name, a parent by maker id). A module registers its source once, through
// its server registration (server/ModuleSeam.h); the administration side
// writes them into the base database and brings older databases up to
// them (admin/ShippedDefinitions.h).
//
//   RegisterShippedDefinitions(QStringLiteral("accounts"), [] {
//     TShippedDefinitions d;
//     d.Templates.push_back({100, 0, QStringLiteral("voucher"), 0, 1, dfm});
//     return d;
//   });
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct TShippedFormDef {
  int OrvaId = 0;
  int Kind = 0;
  int Order = 0;
  QString Name;
  QString FormDfm{}, MstHdrDfm{}, DetHdrDfm{}, DetDfm{}, DetFtrDfm{}, MstFtrDfm{};
};

struct TShippedPrnTemplate {
  int OrvaId = 0;
  int ParentOrvaId = 0;  // 0: none
  QString Desc;
  int Kind = 0;
  int Order = 0;
  QString Dfm{};
};

struct TShippedColumnSet {
  int OrvaId = 0;
  int TemplateOrvaId = 0;
  QString Desc;
  int Kind = 0;
  int Order = 0;
  QString Dfm{};
};

struct TShippedInstance {
  QString ClassName;
  int OrvaId = 0;
  int ParentOrvaId = 0;  // 0: none
  QString Name, OName{};
  QString Dfm{};
  int Order = 0;
};

struct TShippedDefinitions {
  QVector<TShippedFormDef> Forms;
  // A parent comes before its children (in this module or an earlier one).
  QVector<TShippedPrnTemplate> Templates;
  QVector<TShippedColumnSet> ColumnSets;
  QVector<TShippedInstance> Instances;
};

// Appends another source's definitions (a module shipping forms and prints).
void AppendShippedDefinitions(TShippedDefinitions& to, const TShippedDefinitions& from);

// The general print template every shipped template of a report kind hangs
// under: the page header and footer of all the system's prints.
inline constexpr int GeneralPrnTemplateOrvaId = 1;

// The print templates and column sets kept as text files in a folder (a
// module's resources, ":/<module>prints"). Its index "prints.tsv" has one
// line per report kind, fields separated by tabs:
//
//   kind  maker-id  file  description
//
// which ships a template of the kind under the general template and a column
// set over it, both with the maker id and the description; the column set's
// text is <file>.Columns.dfm, the template's <file>.Template.dfm (no file:
// the template changes nothing of its parent). Kind 0 ships a general
// template alone, a root. Empty lines and lines starting with '#' are
// skipped; a malformed line or a missing column-set file raises.
TShippedDefinitions ShippedPrints(const QString& dir);

using TShippedDefinitionsSource = std::function<TShippedDefinitions()>;
// A module registers once, at start-up; registering a module again
// replaces its source.
void RegisterShippedDefinitions(const QString& module, TShippedDefinitionsSource source);
QStringList ShippedDefinitionModules();
// The registered sources, in registration order.
QVector<TShippedDefinitionsSource> ShippedDefinitionSources();
