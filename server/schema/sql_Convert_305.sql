-- Version 305: payroll calendar of the system information (the upgrade sets
-- the base year to the current solar year); the departments of each user.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WDateIsLatin {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseYear INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseMonth INTEGER NOT NULL DEFAULT 0
GO
-- The departments a user may (or, with ud_Deny, may not) work in; with
-- ud_ReportOnly, only for reports.
CREATE TABLE _UserDept (
  ud_UserNum INTEGER NOT NULL,
  ud_DeptNum INTEGER NOT NULL,
  ud_Deny {BOOL} NOT NULL DEFAULT 0,
  ud_ReportOnly {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserDept__Users" FOREIGN KEY (ud_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE,
  CONSTRAINT "FK__UserDept__Depts" FOREIGN KEY (ud_DeptNum) REFERENCES _Depts (dpt_Num))
GO
CREATE UNIQUE INDEX "IX__UserDept_UserDept" ON _UserDept (ud_UserNum, ud_DeptNum)
GO
-- Check marks of kind 4: the payroll item groups.
--#if sqlite
DROP TRIGGER Ins_Del_CheckMarks
GO
DROP TRIGGER Ins_Del_CheckMarks_Del
GO
--#else
DROP TRIGGER Ins_Del_CheckMarks ON _CheckMarks
GO
--#endif
INSERT INTO _CheckMarks (cm_Kind, cm_Num, cm_Name) VALUES (4, 0, 'مزايا'), (4, 1, 'بيمه و بازنشستگي'), (4, 2, 'ماليات'), (4, 3, 'ساير کسور قانوني'), (4, 4, 'وام'), (4, 5, 'مساعده'), (4, 6, 'ساير کسور'), (4, 7, 'نوع 8'), (4, 8, 'نوع 9'), (4, 9, 'نوع 10'), (4, 10, 'نوع 11'), (4, 11, 'نوع 12'), (4, 12, 'نوع 13'), (4, 13, 'نوع 14'), (4, 14, 'نوع 15'), (4, 15, 'نوع 16')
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
