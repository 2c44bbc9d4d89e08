// What the database cannot say of the stored print templates
// (`_PrnTemplate`) and column sets (`_PrnMetaData`), kept by the server's
// write path whatever provider writes them:
// - a template of a report kind has a parent (CheckKindedParents__PrnTemplate);
// - a new parent never makes a template its own ancestor
//   (_TmplParentCanNotBeEdited);
// - a column set is of its template's kind, also when the template's kind
//   changes (_MDKindMismatchWithTemplate);
// - a maker identifier names one row of its table;
// - a new row without an order comes after its siblings: the rows of its
//   kind (and, for a template, of its parent).
#pragma once

class TRowRules;

inline constexpr char STmplOrvaIdTaken[] = "كد فرم چاپي پيش فرض اروا تكراري است.";
inline constexpr char SMDOrvaIdTaken[] = "كد مجموعه ستون پيش فرض اروا تكراري است.";

void AddPrnDefRules(TRowRules& rules);
