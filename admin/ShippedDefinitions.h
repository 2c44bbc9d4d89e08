// The definitions the program ships in its base database, registered by
// the modules that own them: form definitions, print templates (a parent
// named by its maker id), column sets (their template by maker id) and
// stored instances (their class by name, a parent by maker id). A new
// base database receives every registered module's definitions, in the
// order of registration; the maker ids tie the rows together, so the
// database's own keys never need to be known in advance.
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

class DbConnection;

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

using TShippedDefinitionsSource = std::function<TShippedDefinitions()>;
// A module registers once, at start-up; registering a module again
// replaces its source.
void RegisterShippedDefinitions(const QString& module, TShippedDefinitionsSource source);
QStringList ShippedDefinitionModules();

// Writes the definitions into a database inside the caller's transaction;
// a maker id that names no row written before raises and writes nothing
// more. A class named by an instance and missing is added.
void WriteShippedDefinitions(DbConnection& connection, const TShippedDefinitions& definitions);
// Every registered module's definitions.
void WriteRegisteredShippedDefinitions(DbConnection& connection);

// Brings the shipped form definitions of a database made by an earlier
// build to this build's: a registered form whose maker id names no row is
// inserted, a row whose name, kind or parts differ from the build's is
// rewritten (its place in the list stays). Rows without a maker id, the
// users' own, are never touched. Runs inside the caller's transaction and
// answers the maker ids written, in registration order.
QVector<int> UpdateShippedForms(DbConnection& connection, const TShippedDefinitions& definitions);
QVector<int> UpdateRegisteredShippedForms(DbConnection& connection);
// The maker ids UpdateRegisteredShippedForms would write; nothing is written.
QVector<int> StaleRegisteredShippedForms(DbConnection& connection);
