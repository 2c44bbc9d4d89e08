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

using TShippedDefinitionsSource = std::function<TShippedDefinitions()>;
// A module registers once, at start-up; registering a module again
// replaces its source.
void RegisterShippedDefinitions(const QString& module, TShippedDefinitionsSource source);
QStringList ShippedDefinitionModules();
// The registered sources, in registration order.
QVector<TShippedDefinitionsSource> ShippedDefinitionSources();
