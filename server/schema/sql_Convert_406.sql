-- Version 406: the week-end holidays; the comprehensive trial balance class
-- with its shipped default definition.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WeekEndHolidays INTEGER NOT NULL DEFAULT 0
GO
INSERT INTO _orva_Classes (cls_Name) VALUES ('TTBLDef')
GO
--#if sqlite
INSERT INTO _orva_Instances (ins_ClassKey, ins_OrvaId, ins_Name, ins_Dfm, ins_Order)
SELECT cls_Key, 1, 'پیش فرض اروا', 'object TTBLDef' || char(13) || '  Rules = <>' || char(13) || 'end', 1
FROM _orva_Classes WHERE cls_Name = 'TTBLDef'
--#else
INSERT INTO _orva_Instances (ins_ClassKey, ins_OrvaId, ins_Name, ins_Dfm, ins_Order)
SELECT cls_Key, 1, 'پیش فرض اروا', 'object TTBLDef' || chr(13) || '  Rules = <>' || chr(13) || 'end', 1
FROM _orva_Classes WHERE cls_Name = 'TTBLDef'
--#endif
GO
