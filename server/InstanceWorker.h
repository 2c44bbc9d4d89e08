// Stored definition instances (import definitions, wizards, formulas and the
// like): rows of _orva_Instances of a named class, changed by requests 26 to
// 32. Every request first finds the instance (a row another user deleted
// gives the not-found text before any right is judged), then asks the
// module's CheckInstanceClassRight for its class. Deleting an instance
// deletes the instances below it too, in the same transaction, whether
// through request 32 or through a provider.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class DbConnection;
class TDOMDocument;
class TOrvaVQSrvDM;
class TRowRules;

inline constexpr char SInstanceNotFound[] = "رکورد موردنظر يافت نشد. احتمالا توسط کاربر ديگري حذف شده است.";
inline constexpr char SClassNameNotFound[] = "Sys Error: ClassName (%s) not Found.";
inline constexpr char SCopyNamePrefix[] = "تكرار ";
// An instance may not be moved under itself or one of its descendants.
inline constexpr char SInsParentCircular[] = "_InsParentCircular";

enum : int {
  InstanceNameSize = 255,
  InstanceDfmSize = 60000,
};

class TInstanceWorker {
 public:
  // cls_Key of a class name; -1 when unknown.
  static int GetClassKey(DbConnection& conn, const QString& className);
  // The class name of an instance; raises SInstanceNotFound.
  static QString GetInstanceClassName(DbConnection& conn, int key);
  // Raises SInsParentCircular when parent is the instance or below it.
  static void CheckParent(DbConnection& conn, int key, const QVariant& parent);
  // The instances below an instance, each parent before its children (the
  // instance itself not included); a parent loop already stored ends the walk.
  static std::vector<int> Descendants(DbConnection& conn, int key);
  // Deletes the instances below an instance, the deepest first.
  static void DeleteDescendants(DbConnection& conn, int key);

  static void Rename(DbConnection& conn, TDOMDocument& req);                          // 26
  // With `single`, the class keeps one instance: under a lock of the class
  // row, an instance already stored is updated instead (its key answered).
  static void Insert(DbConnection& conn, TDOMDocument& req, TDOMDocument& rep, bool single = false);  // 27
  // With Key2 and Ord2 also the second instance's order.
  static void SetOrder(DbConnection& conn, TDOMDocument& req);                       // 28
  static void Update(DbConnection& conn, TDOMDocument& req);                         // 29
  static void Move(DbConnection& conn, TDOMDocument& req);                           // 30
  static void Copy(DbConnection& conn, TDOMDocument& req);                           // 31
  // The instance with its subtree.
  static void Delete(DbConnection& conn, TDOMDocument& req);                         // 32
};

// Registers requests 26 to 32 and the rules of _orva_Instances (parent
// loops refused, a deleted row's subtree deleted with it, and every row a
// provider writes judged by the module's CheckInstanceClassRight for its
// stored class, as the requests are).
void RegisterInstanceRequests(TOrvaVQSrvDM& dm);
void AddInstanceRules(TRowRules& rules);
