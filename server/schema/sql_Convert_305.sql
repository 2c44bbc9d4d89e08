-- Version 305: payroll calendar of the system information (the upgrade sets
-- the base year to the current solar year); the departments of each user.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WDateIsLatin {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseYear INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseMonth INTEGER NOT NULL DEFAULT 0
GO
-- The departments a user may (or, with ud_Deny, may not) work in; with
-- ud_ReportOnly, only for reports.
CREATE TABLE _UserDept (
  us_Order INTEGER NOT NULL DEFAULT 0,
  ud_Key {IDENTITY},
  ud_UserNum INTEGER NOT NULL,
  ud_DeptNum INTEGER NOT NULL,
  ud_Deny {BOOL} NOT NULL DEFAULT 0,
  ud_ReportOnly {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserDept__Users" FOREIGN KEY (ud_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE,
  CONSTRAINT "FK__UserDept__Depts" FOREIGN KEY (ud_DeptNum) REFERENCES _Depts (dpt_Num))
GO
CREATE UNIQUE INDEX "IX__UserDept_UserDept" ON _UserDept (ud_UserNum, ud_DeptNum)
GO
-- Check marks of kind 4: the payroll item groups, named by the upgrade.
--#if sqlite
DROP TRIGGER Ins_Del_CheckMarks
GO
DROP TRIGGER Ins_Del_CheckMarks_Del
GO
--#else
DROP TRIGGER Ins_Del_CheckMarks ON _CheckMarks
GO
--#endif
INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (4, 0, '0'), (4, 1, '1'), (4, 2, '2'), (4, 3, '3'), (4, 4, '4'), (4, 5, '5'), (4, 6, '6'), (4, 7, '7'), (4, 8, '8'), (4, 9, '9'), (4, 10, '10'), (4, 11, '11'), (4, 12, '12'), (4, 13, '13'), (4, 14, '14'), (4, 15, '15')
GO
--#if sqlite
CREATE TRIGGER Ins_Del_CheckMarks BEFORE INSERT ON _CheckMarks
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _CheckMarks'); END
GO
CREATE TRIGGER Ins_Del_CheckMarks_Del BEFORE DELETE ON _CheckMarks
BEGIN SELECT RAISE(ABORT, 'Sys Error: Ins/Del forbidden for _CheckMarks'); END
GO
--#else
CREATE TRIGGER Ins_Del_CheckMarks BEFORE INSERT OR DELETE ON _CheckMarks
FOR EACH ROW EXECUTE FUNCTION trg_CheckMarks_InsDel()
GO
--#endif
-- The check marks are exactly these rows.
ALTER TABLE _CheckMarks ADD CONSTRAINT "CK__CheckMarks_KindNum" CHECK ((cm_Kind = 0 AND cm_Num BETWEEN 0 AND 7)
  OR (cm_Kind = 1 AND cm_Num BETWEEN 0 AND 29) OR (cm_Kind = 2 AND cm_Num BETWEEN 0 AND 7)
  OR (cm_Kind IN (3, 4) AND cm_Num BETWEEN 0 AND 15))
GO
