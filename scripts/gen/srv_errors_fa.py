"""Persian wording of the database refusal messages.

The names of check constraints, unique indexes, foreign keys and trigger
markers carry their meaning in camel case (CK__Table_Rule, IX__Table_Cols,
FK__Table__RefTable, _MarkerText). The words below turn them into one
sentence per name. Texts are written with Arabic kaf and yeh and without
zero-width joiners, as the rest of the program's messages are; `fa()`
normalises whatever is typed here.

To improve a message: add or correct a word in WORDS or TABLES, or give the
whole sentence in the hand-written dictionaries (CHECK_TEXTS, FK_REF,
FK_PAIR) and regenerate.
"""
import os
import re

from numbered_texts import unescape


def _load_given():
    """Messages that other descriptions of the system fix (srv_errors_given.py)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "srv_errors_given.txt")
    out = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            m = re.match(r'^(\S+) "(.*)"$', line.rstrip("\n"))
            if m:
                out[m.group(1)] = unescape(m.group(2))
    return out


# Used as they stand, before the hand-written texts and the rules.
GIVEN = _load_given()

# Names of records, by table name (plural) and by the singular stem that
# markers and column names use.
TABLES = {
    "AccDetRel": "رابطه حساب و تفصيلي",
    "AccGovPats": "الگوي عمليات حساب",
    "Accs": "حساب",
    "AccSets": "مجموعه حساب",
    "AccSetLines": "مجموعه حساب",
    "AccCodeSets": "مجموعه كد حساب",
    "AccCodeSetLines": "مجموعه كد حساب",
    "Arts": "سند",
    "CFCAccPacks": "بسته حساب نهاد دريافت و پرداخت",
    "CFCChequeBooks": "دسته چك",
    "CFCDocs": "مدرك دريافت و پرداخت",
    "CheckMarks": "علامت بررسي",
    "ComboMatParts": "جزء كالاي مركب",
    "ComboMats": "كالاي مركب",
    "ComboOptions": "گزينه كالاي مركب",
    "CostArtOpps": "طرف حساب برگه هزينه",
    "CostArts": "برگه هزينه",
    "CostContracts": "قرارداد خريد (يا هزينه)",
    "CostInvCross": "جذب هزينه در رخداد انبار",
    "CostKinds": "نوع هزينه",
    "CostOppRules": "قانون طرف حساب برگه هزينه",
    "CostTranses": "رخداد هزينه",
    "DeliveryConds": "شرايط تحويل",
    "Depts": "بخش (شعبه)",
    "Dets": "تفصيلي",
    "DetSets": "مجموعه تفصيلي",
    "DetSetLines": "مجموعه تفصيلي",
    "DetCodeSets": "مجموعه كد تفصيلي",
    "DetCodeSetLines": "مجموعه كد تفصيلي",
    "ExtBatches": "صورتحساب (بانكي)",
    "ExtTranses": "سطر صورتحساب (بانكي)",
    "FormDef": "فرم نمايش",
    "InsQrtTranses": "رخداد رسيد موقت",
    "InvArtDescRules": "قانون شرح برگه انبار",
    "InvArtKinds": "نوع برگه انبار",
    "InvArts": "برگه انبار",
    "InvBatches": "بچ كالا",
    "InvCenters": "مركز مصرف يا تامين كالا",
    "InvCntArts": "برگه شمارش كالا",
    "InvCntTranses": "سطر برگه شمارش كالا",
    "InvPreArtKinds": "نوع برگه درخواست كالا",
    "InvPreArts": "برگه درخواست كالا",
    "InvPreTranses": "رخداد درخواست كالا",
    "InvQrtArts": "برگه رسيد موقت",
    "InvQrtTranses": "رخداد رسيد موقت",
    "InvTransDescRules": "قانون شرح رخداد انبار",
    "InvTransPriceParts": "جزء بهاي رخداد انبار",
    "InvTranses": "رخداد انبار",
    "MatFinPatOppRules": "قانون طرف حساب الگوي مالي كالا",
    "MatFinPatStock": "حساب انبار الگوي مالي كالا",
    "MatFinPats": "الگوي مالي كالا",
    "MatMinorUnits": "واحد فرعي كالا",
    "MatRepl": "كالاي جايگزين",
    "MatSalesFinPatLines": "سطر الگوي مالي فروش كالا",
    "MatSalesFinPats": "الگوي مالي فروش كالا",
    "MatSetLines": "مجموعه كالا",
    "MatSets": "مجموعه كالا",
    "MatStdPrices": "بهاي استاندارد كالا",
    "MatStock": "رابطه كالا و انبار",
    "Mats": "كالا",
    "MeanDateDocs": "كاربرگ ميانگين تاريخ",
    "MeanDateLines": "سطر كاربرگ ميانگين تاريخ",
    "OpCenters": "نهاد دريافت و پرداخت",
    "PaymentMethods": "روش پرداخت",
    "PrnMetaData": "مجموعه ستون گزارش چاپي",
    "PrnTemplate": "فرم گزارش چاپي",
    "ProformaTransDueDates": "سررسيد سطر پيشفاكتور",
    "ProformaTranses": "سطر پيشفاكتور يا قرارداد",
    "Proformas": "پيشفاكتور يا قرارداد",
    "Projects": "اطلاعات تكميلي پروژه",
    "RctCats": "نوع رسيد",
    "Rcts": "رسيد",
    "ReconTranses": "سطر صورت مغايرت",
    "Recons": "صورت مغايرت",
    "SalesADTranses": "رخداد كسور و اضافات فروش",
    "SalesAddDeductConds": "شرط قانون كسور و اضافات",
    "SalesAddDeductFinPats": "الگوي مالي كسور و اضافات",
    "SalesAddDeductRules": "قانون كسور و اضافات",
    "SalesArts": "برگه فروش",
    "SalesArtsOppRules": "قانون طرف حساب برگه فروش",
    "SalesAuxTranses": "رخداد جنبي فروش",
    "SalesCalcGroups": "گروه محاسباتي فروش",
    "SalesCenters": "مركز فروش",
    "SalesCompletingRules": "قانون مكمل فروش",
    "SalesCreAccs": "حساب بستانكار فروش",
    "SalesDebAccs": "حساب بدهكار فروش",
    "SalesExpDefs": "تعريف خروجي فروش",
    "SalesExpLines": "سطر تعريف خروجي فروش",
    "SalesKinds": "نوع فروش",
    "SalesOverlapGroups": "گروه همپوشان فروش",
    "SalesTransDescRules": "قانون شرح رخداد فروش",
    "SalesTranses": "رخداد فروش",
    "SrvArts": "برگه انجام خدمات",
    "SrvPreArts": "برگه درخواست خدمات",
    "SrvPreTranses": "رخداد درخواست خدمات",
    "SrvTranses": "رخداد انجام خدمات",
    "Stocks": "انبار",
    "TariffChangeRules": "قانون تغيير تعرفه",
    "TariffLines": "سطر تعرفه",
    "Tariffs": "تعرفه",
    "Transes": "سطر سند",
    "Units": "واحد مقدار يا تعداد",
    "CurrUnits": "واحد پول (ارز)",
    "UserDept": "دسترسي كاربر به بخش",
    "UserInvCenter": "دسترسي كاربر به مركز",
    "UserSettings": "تنظيمات كاربر",
    "UserStock": "دسترسي كاربر به انبار",
    "UserWTransKind": "دسترسي كاربر به نوع رخداد دستمزد",
    "Users": "كاربر",
    "VoidInvoices": "فاكتور باطل شده",
    "WBPInf": "اطلاعات پرداخت معوقه",
    "WBPLog": "دوره پرداخت معوقه",
    "WBPWRInf": "اطلاعات متغير پرداخت معوقه",
    "WDBFExpDefs": "تعريف خروجي DBF دستمزد",
    "WDBFExpLines": "سطر تعريف خروجي DBF دستمزد",
    "WEnumGroups": "گروه معين كننده",
    "WEnums": "عضو معين كننده",
    "WFinPatLines": "سطر الگوي مالي حقوق",
    "WFinPats": "الگوي مالي حقوق",
    "WFixDef": "فيلد مشخصات پايه پرسنلي",
    "WFixImages": "تصوير پرسنل",
    "WFixInf": "مشخصات پايه پرسنلي",
    "WMainDef": "فيلد اطلاعات اصلي حقوق",
    "WMainInf": "اطلاعات اصلي حقوق",
    "WMainLog": "دوره حقوق",
    "WOrgUnits": "واحد سازماني",
    "WOtherPrgs": "برنامه دستمزد",
    "WProcessDef": "تعريف پردازش دستمزد",
    "WSysPrgs": "برنامه سيستمي دستمزد",
    "WTransDef": "فيلد رخداد دستمزد",
    "WTransFinPatLines": "سطر الگوي مالي رخداد دستمزد",
    "WTransFinPats": "الگوي مالي رخداد دستمزد",
    "WTransInf": "رخداد دستمزد",
    "WTransKinds": "نوع رخداد دستمزد",
    "WTxtExpDefs": "تعريف خروجي متني دستمزد",
    "WTxtExpLines": "سطر تعريف خروجي متني دستمزد",
    "WWRDef": "فيلد اطلاعات متغير ماهانه",
    "orva_SysInf": "اطلاعات سيستم",
    # general part
    "CalenLunar": "تقويم قمري",
    "CalenNotes": "يادداشت تقويم",
    "CalenOccasions": "مناسبت تقويم",
    "GeoLocs": "محل جغرافيايي",
    "AddressBook": "سطر دفتر تلفن و نشاني",
    "AddressBookRels": "ارتباط سطرهاي دفتر تلفن و نشاني",
    "OrvaReminders": "يادآوري",
    "orva_Instances": "Instance",
}

# Camel-case words of column names, rules and markers. Multi-word keys win
# over their parts (longest match). A value that begins with "<" is put
# before the words that follow it in the name (Min, Max, ...); any other
# word follows them, which gives the Persian order of a compound noun
# (UnitPrice -> "بهاي واحد").
WORDS = {
    # records
    "Acc": "حساب", "Det": "تفصيلي", "Art": "سند", "Trans": "سطر سند",
    "Det1": "تفصيلي 1", "Det2": "تفصيلي 2", "Det3": "تفصيلي 3", "Det4": "تفصيلي 4", "Det5": "تفصيلي 5",
    "Dets1": "تفصيلي 1", "Dets2": "تفصيلي 2", "Dets3": "تفصيلي 3", "Dets4": "تفصيلي 4", "Dets5": "تفصيلي 5",
    "Project": "پروژه", "ProjectDetail": "تفصيلي پروژه", "Projects": "اطلاعات تكميلي پروژه",
    "Dept": "بخش (شعبه)", "Curr": "ارز", "Currs": "ارز", "CurrUnit": "واحد پول (ارز)",
    "Unit": "واحد", "Units": "واحد",
    "CFCChequeBook": "دسته چك", "ChequeBook": "دسته چك", "CB": "دسته چك", "CFCDoc": "مدرك دريافت و پرداخت",
    "Cheque": "چك", "Rct": "رسيد", "RctCat": "نوع رسيد", "RctParams": "مشخصات رسيد",
    "ExtTrans": "سطر صورتحساب (بانكي)", "ExtBatch": "صورتحساب (بانكي)",
    "InvArt": "برگه انبار", "InvArts": "برگه انبار", "InvTrans": "رخداد انبار", "InvTranses": "رخدادهاي انبار",
    "InvArtKind": "نوع برگه انبار", "InvPreArtKind": "نوع برگه درخواست كالا",
    "InvPreArt": "برگه درخواست كالا", "InvPreTrans": "رخداد درخواست كالا", "PreTrans": "رخداد درخواست",
    "InvQrtArt": "برگه رسيد موقت", "InvQrtTrans": "رخداد رسيد موقت", "QrtTrans": "رخداد رسيد موقت",
    "IC": "مركز", "ICA": "برگه شمارش كالا", "ICT": "سطر برگه شمارش كالا", "InvCenter": "مركز مصرف يا تامين كالا",
    "Mat": "كالا", "Mats": "كالا", "Mat1": "كالاي اول", "Mat2": "كالاي دوم", "MatStock": "رابطه كالا و انبار",
    "MatMinorUnit": "واحد فرعي كالا", "MinorUnit": "واحد فرعي", "MatStdPrice": "بهاي استاندارد كالا",
    "MatFinPat": "الگوي مالي كالا", "FinPat": "الگوي مالي", "SalesFinPat": "الگوي مالي فروش",
    "MatRepl": "كالاي جايگزين", "MatSet": "مجموعه كالا",
    "Stock": "انبار", "Batch": "بچ", "InvBatch": "بچ كالا", "Center": "مركز",
    "Proforma": "پيشفاكتور", "ProformaTrans": "سطر پيشفاكتور", "ProformaTranses": "سطرهاي پيشفاكتور",
    "Proformas": "پيشفاكتورها", "AdjProforma": "قرارداد الحاقي", "AdjTrans": "سطر الحاقي",
    "Contract": "قرارداد", "ContractTrans": "سطر قرارداد", "ContractRefTrans": "سطر مرجع قرارداد",
    "SrvPreArt": "برگه درخواست خدمات", "SrvPreTrans": "رخداد درخواست خدمات",
    "SrvArt": "برگه انجام خدمات", "SrvTrans": "رخداد انجام خدمات", "Servicer": "انجام دهنده خدمات",
    "SalesArt": "برگه فروش", "SalesArts": "برگه فروش", "SalesTrans": "رخداد فروش", "SalesTranses": "رخدادهاي فروش",
    "SalesAuxTrans": "رخداد جنبي فروش", "SalesAuxTranses": "رخدادهاي جنبي فروش",
    "SalesADTrans": "رخداد كسور و اضافات فروش", "SalesADTranses": "رخدادهاي كسور و اضافات فروش",
    "ADTranses": "رخدادهاي كسور و اضافات",
    "Invoice": "فاكتور", "Invoices": "فاكتورها", "VoidInvoice": "فاكتور باطل شده",
    "Cust": "مشتري", "SalesRep": "نماينده فروش", "SalesAgent": "بازارياب", "SalesKind": "نوع فروش",
    "SalesCenter": "مركز فروش", "DeliveryCond": "شرايط تحويل", "PaymentMethod": "روش پرداخت",
    "GeoLoc": "محل جغرافيايي", "ComboMat": "كالاي مركب", "Tariff": "تعرفه", "TariffLine": "سطر تعرفه",
    "TariffChangeRule": "قانون تغيير تعرفه", "ADRule": "قانون مكمل بها", "AD": "كسور و اضافات",
    "CalcGroup": "گروه محاسباتي", "DebSide": "طرف بدهكار", "CreSide": "طرف بستانكار",
    "CostArt": "برگه هزينه", "CostTrans": "رخداد هزينه", "CostContract": "قرارداد خريد (يا هزينه)",
    "CostKind": "نوع هزينه", "CostInvCross": "جذب هزينه در رخداد انبار", "CostArtOpp": "طرف حساب برگه هزينه",
    "Vendor": "فروشنده", "VendorDet": "تفصيلي فروشنده", "CreDet": "تفصيلي بستانكار",
    "CreAcc": "حساب بستانكار", "CreDet1": "تفصيلي 1 بستانكار", "CreDet2": "تفصيلي 2 بستانكار",
    "CreDet3": "تفصيلي 3 بستانكار", "CreDet4": "تفصيلي 4 بستانكار", "CreDet5": "تفصيلي 5 بستانكار",
    "DTCre": "بستانكار مستقيم", "TDeb": "بدهكار موقت", "FDeb": "بدهكار نهايي",
    "Main": "اصلي", "MainArt": "سند اصلي",
    "OrgUnit": "واحد سازماني", "FixInf": "مشخصات پايه پرسنلي", "MainInf": "اطلاعات اصلي حقوق",
    "BPInf": "اطلاعات پرداخت معوقه", "BPWRInf": "اطلاعات متغير پرداخت معوقه",
    "MainLog": "دوره حقوق", "BPLog": "دوره پرداخت معوقه", "WMainLog": "دوره حقوق", "WBPLog": "دوره پرداخت معوقه",
    "WTrans": "رخداد دستمزد", "WTransInf": "رخداد دستمزد", "WageArt": "سند دستمزد", "WageKind": "نوع دستمزد",
    "TransWageKind": "نوع دستمزد سطر سند", "WMainInf": "اطلاعات اصلي حقوق", "WSysInf": "اطلاعات سيستمي دستمزد",
    "WEnumGroup": "گروه معين كننده", "EnumGroup": "گروه معين كننده", "Enum": "معين كننده",
    "Enum1": "معين كننده 1", "Enum2": "معين كننده 2", "Enums": "عضو معين كننده",
    "WFixDef": "فيلد مشخصات پايه", "WWRDef": "فيلد اطلاعات متغير", "WMainDef": "فيلد اطلاعات اصلي",
    "WTransDef": "فيلد رخداد دستمزد", "WFixField": "فيلد مشخصات پايه", "WWRField": "فيلد اطلاعات متغير",
    "WTRField": "فيلد رخداد دستمزد", "WMainField": "فيلد اطلاعات اصلي",
    "WFPL": "سطر الگوي مالي حقوق", "WTFPL": "سطر الگوي مالي رخداد دستمزد",
    "Fix": "مشخصات پايه", "WR": "اطلاعات متغير", "TR": "رخداد", "RR": "رخداد",
    "FixField": "فيلد مشخصات پايه", "WRField": "فيلد اطلاعات متغير", "MainField": "فيلد اطلاعات اصلي",
    "TRField": "فيلد رخداد", "Field": "فيلد", "Fields": "فيلدها",
    "DTR": "رخداد تفكيكي", "DTREnum": "معين كننده رخداد تفكيكي", "DTRValue": "مقدار رخداد تفكيكي",
    "Content": "محتوي", "CurrContent": "محتوي ارزي", "AmntContent": "محتوي مقداري",
    "Staff": "پرسنل", "WTransKind": "نوع رخداد دستمزد",
    # columns and rule words
    "Code": "كد", "Num": "شماره", "Number": "شماره", "Key": "", "Keys": "", "Name": "نام", "Kind": "نوع",
    "Type": "نوع", "State": "وضعيت", "Class": "كلاس", "Group": "گروه", "Level": "سطح",
    "Date": "تاريخ", "Time": "زمان", "DateTime": "تاريخ و زمان", "Day": "روز", "Month": "ماه", "Year": "سال",
    "Duration": "مدت", "Interval": "فاصله", "StDate": "تاريخ شروع", "EndDate": "تاريخ پايان",
    "Amount": "مقدار", "Amnt": "مقدار", "Price": "بها", "UnitPrice": "بهاي واحد", "Fare": "كرايه",
    "Tax": "ماليات", "DTax": "عوارض", "Discount": "تخفيف", "Percent": "درصد", "Factor": "ضريب",
    "Rounding": "گرد كردن", "RoundAmount": "مبلغ گرد كردن", "Tolerance": "رواداري",
    "Min": "<حداقل", "Max": "<حداكثر", "Default": "پيش فرض", "Def": "پيش فرض",
    "Parent": "سرگروه", "Children": "زيرگروه", "Child": "زيرگروه",
    "ParentKey": "سرگروه", "ParentKeyNum": "شماره در بين زيرگروههاي همگروه",
    "ChildrenDigitCount": "تعداد ارقام زيرگروه", "CDC": "تعداد ارقام زيرگروه",
    "DigitCount": "تعداد ارقام", "RootDigitCount": "تعداد ارقام سطح اول", "MainLevel": "سطح اصلي",
    "BalKind": "نوع حساب از نظر ترازنامه يا سود و زيان",
    "Source": "منبع", "Src": "منبع", "SourceKind": "نوع منبع", "TransCtrl": "كنترل رخدادها",
    "CurrState": "وضعيت ارز", "UnitState": "وضعيت واحد", "FracCount": "تعداد ارقام اعشار",
    "Aux": "جنبي", "AuxArt": "سند جنبي", "MstArt": "سند اصلي", "Mst": "اصلي", "Total": "سرجمع",
    "SubTotal": "جمع جزء", "Sum": "جمع", "Op": "شرط", "Rel": "ارتباط", "Rels": "ارتباط",
    "Desc": "شرح", "Result": "نتيجه", "Results": "نتايج", "ResultKind": "نوع نتيجه",
    "Packet": "بسته", "ExtraPacket": "بسته اضافي", "Extra": "اضافي",
    "PriceBase": "مبناي بها", "PriceBases": "مبناهاي بها", "PriceKind": "نوع بها", "PriceMethod": "روش قيمت گذاري",
    "PriceOrg": "مبدا بها", "PriceRef": "مرجع بها", "DiffRef": "مرجع تفاوت", "OppRef": "مرجع مقابل",
    "PriceRange": "محدوده بها", "PriceResult": "بهاي حاصل",
    "Ref": "مرجع", "Refs": "مرجع", "ReturnRef": "مرجع برگشت", "RetRef": "مرجع برگشت",
    "Return": "برگشت", "Returned": "برگشت شده", "ReturnInf": "اطلاعات برگشت", "Ret": "برگشت",
    "Prepayment": "پيش پرداخت", "ReturnPrepayment": "برگشت پيش پرداخت",
    "Opp": "طرف حساب", "Opps": "طرف حساب", "OppKind": "نوع طرف حساب", "OppKinds": "انواع طرف حساب",
    "OppTrans": "رخداد مقابل", "SalesOppTrans": "رخداد مقابل فروش",
    "TransKind": "نوع رخداد", "DocKind": "نوع برگه", "DocState": "وضعيت برگه", "Doc": "برگه",
    "LineKind": "نوع سطر", "Line": "سطر", "Lines": "سطرها",
    "CalcState": "وضعيت محاسبه", "Calced": "محاسبه شده", "Calc": "محاسبه",
    "Series": "سري", "Appearance": "نحوه نمايش", "Display": "نمايش",
    "ComboMatDisplay": "نحوه نمايش كالاي مركب", "MatSumDisplay": "نحوه نمايش جمع كالاها",
    "HideUnitPrice": "پنهان بودن بهاي واحد", "Hide": "پنهان",
    "Usage": "كاربرد", "Use": "<استفاده از", "Used": "استفاده شده", "User": "كاربر", "UserNum": "كاربر",
    "Inserter": "تنظيم كننده", "Modifier": "آخرين اصلاح كننده", "Confirmer": "تاييد كننده",
    "Verifier": "بررسي كننده", "Poster": "قطعي كننده", "Checker": "كنترل كننده",
    "Inspector": "بازرس", "Returner": "برگشت دهنده", "Referer": "ارجاع دهنده", "Voider": "باطل كننده",
    "Inspect": "بازرسي", "InspectInf": "اطلاعات بازرسي",
    "Data": "داده", "DataType": "نوع داده", "Var": "متغير", "ExpVar": "متغير خروجي",
    "ProgVar": "متغير برنامه", "FieldName": "نام فيلد", "StrLen": "طول متن",
    "Int": "عدد صحيح", "Float": "عدد اعشاري", "RangeCtrl": "كنترل محدوده",
    "Tags": "برچسبها", "ManTags": "برچسبهاي الزامي", "OpTags": "برچسبهاي اختياري",
    "ManDets": "تفصيليهاي الزامي", "RemCtrl": "كنترل مانده", "RemDets": "تفصيليهاي مانده",
    "RemTransTags": "برچسبهاي رخداد مانده", "AccCodePattern": "الگوي كد حساب", "CodePattern": "الگوي كد",
    "CodePage": "صفحه كد", "CodeRange": "محدوده كد", "Definable": "قابل تعريف",
    "Card": "كارت", "CardNum": "شماره كارت", "PayCheque": "چك پرداختني",
    "DueDate": "تاريخ سررسيد", "Due": "سررسيد",
    "Estimated": "برآوردي", "EstimatedPrice": "بهاي برآوردي", "EstimatedToReal": "تبديل برآوردي به واقعي",
    "EstToReal": "تبديل برآوردي به واقعي", "Real": "واقعي", "Illegal": "غير مجاز",
    "NonCash": "غير نقدي", "Cash": "نقدي", "IsService": "خدمت بودن", "Service": "خدمت",
    "IsTotal": "سرجمع بودن", "TotalState": "وضعيت سرجمع", "IsAux": "جنبي بودن", "IsSrv": "خدمت بودن",
    "EffDate": "تاريخ اثر", "Eff": "موثر", "EffAmount": "مقدار موثر", "EffAmnt": "مقدار موثر",
    "Effected": "موثر", "NotZero": "غير صفر", "NonZero": "غير صفر", "Zero": "صفر",
    "Link": "پيوند", "Linked": "پيوند شده", "LinkTrans": "رخداد پيوندي",
    "Reserve": "رزرو", "ReserveOut": "رزرو خروج", "Reserved": "رزرو شده",
    "Subject": "موضوع", "SubjectIC": "مركز موضوع", "Role": "نقش", "Roles": "نقشها",
    "Position": "محل", "Menu": "منو", "PositionInMenu": "محل در منو", "Zfd": "فرم نمايش",
    "ZfdArtDlg": "فرم محاوره برگه", "ZfdTransDlg": "فرم محاوره رخداد", "MD": "مجموعه ستون گزارش چاپي",
    "NF": "سال بعد", "NFY": "سال مالي بعد", "FY": "سال مالي", "PFY": "سال مالي قبل", "CurFY": "سال مالي جاري",
    "InvRel": "ارتباط با انبار", "InvRels": "ارتباط با انبار", "InvKind": "نوع انبار",
    "InvArtClass": "كلاس برگه انبار", "InvNeedsAmount": "لزوم مقدار براي رخداد انباري",
    "DiscountNotDeduct": "تخفيف غير قابل كسر", "DeductInvCost": "كسر از بهاي انبار",
    "NonInvOnlyTFDTInArt": "رخداد غير انباري با بدهكار موقت در برگه",
    "Staff1": "پرسنل", "UseCenterDet": "استفاده از تفصيلي مركز",
    "Transes": "سطرها", "ArtKeys": "اسناد", "ArtKindCurr": "سند، نوع و ارز",
    "MatKeyDate": "كالا و تاريخ", "MatKeyUnit": "كالا و واحد", "Mat1Mat2": "دو كالا",
    "SurnameFirmName": "نام خانوادگي يا نام شركت", "Surname": "نام خانوادگي", "FirmName": "نام شركت",
    "FirmKind": "نوع شركت", "Gender": "جنسيت", "RelDate": "تاريخ ارتباط", "RelKind": "نوع ارتباط",
    "ABs": "دو سطر", "Alarm": "هشدار", "AlarmInterval": "فاصله هشدار", "AlarmKind": "نوع هشدار",
    "AlarmType": "نوع هشدار", "AlertKind": "نوع هشدار", "Repeat": "تكرار", "RepeatEndDateTime": "زمان پايان تكرار",
    "RepeatInterval": "فاصله تكرار", "RepeatMonthlyType": "نوع تكرار ماهانه", "RepeatWeeklyDOWs": "روزهاي تكرار هفتگي",
    "RepeatType": "نوع تكرار", "ValidityDuration": "مدت اعتبار", "ValidityKind": "نوع اعتبار",
    "TransOpTags": "برچسبهاي اختياري رخداد", "TransManTags": "برچسبهاي الزامي رخداد",
    "AccOpTags": "برچسبهاي اختياري حساب", "AccManTags": "برچسبهاي الزامي حساب",
    "MixRefTrans": "رخداد مرجع مختلط", "RefTrans": "رخداد مرجع", "MatKind": "نوع كالا",
    "SalesDocClasses": "انواع برگه فروش", "AppRounding": "گرد كردن نهايي", "AppRoundAmount": "مبلغ گرد كردن نهايي",
    "DivPrice": "تقسيم بها", "PriceBasesUsed": "مبناهاي بهاي استفاده شده", "PriceByUser": "بهاي تعيين شده توسط كاربر",
    "RuleSalesKindKind": "نوع فروش قانون", "PatSalesKindKind": "نوع فروش الگو", "PatStockKind": "نوع انبار الگو",
    "Pattern": "الگو", "Pat": "الگو", "SalesTransKind": "نوع رخداد فروش",
    "IsAuxOp": "شرط جنبي بودن", "IsSrvOp": "شرط خدمت بودن", "NonCashOp": "شرط غير نقدي بودن",
    "FreeOppKind": "نوع طرف حساب آزاد", "ExternalUseMinorUnit": "استفاده از واحد فرعي در خارج",
    "UsedMinorUnit": "واحد فرعي استفاده شده", "UseMinorUnit": "استفاده از واحد فرعي",
    "LinkedPriceOrg": "مبدا بهاي پيوندي", "NotLinkedPriceOrg": "مبدا بهاي غير پيوندي",
    "NotEstimatedToReal": "تبديل غير برآوردي به واقعي", "IllegalEstimatedPrice": "بهاي برآوردي غير مجاز",
    "PriceRangeBase": "مبناي محدوده بها", "ArtMatBatchPriceRef": "سند، كالا، بچ و مرجع بها",
    "NotZeroEffectedPriceBases": "مبناهاي بهاي موثر غير صفر", "AuxHide": "پنهان بودن جنبي",
    "AuxTransKind": "نوع رخداد جنبي", "CFCDocRelDocKey": "مدرك مرتبط", "CFCDocRelDueDate": "سررسيد مدرك مرتبط",
    "CFCDocRelEnum": "معين كننده مدرك مرتبط", "SubTotalEnum": "معين كننده جمع جزء",
    "UseStaffDetNonDetail": "استفاده از تفصيلي پرسنل غير جزيي", "FixKeyBPLogKey": "پرسنل و دوره پرداخت معوقه",
    "FixKeyMonth": "پرسنل و ماه", "TariffChangeRuleKeys": "قوانين تغيير تعرفه", "EffDateKind": "نوع تاريخ اثر",
    "EffDateKind": "نوع تاريخ موثر", "TransWageKindKind": "نوع دستمزد", "DefaultTransKind": "نوع رخداد پيش فرض", "CodeTransKind": "كد و نوع رخداد",
    "AmntVarUnit": "واحد متغير مقدار", "CurrVarUnit": "واحد متغير ارز", "VarUnit": "واحد متغير",
    "ContentType": "نوع محتوي", "InSubTotalStaff": "در جمع جزء پرسنل", "InTotal": "در جمع كل",
    "Ws": "دستمزد", "WS": "دستمزد", "WE": "معين كننده", "WM": "اطلاعات اصلي", "WO": "برنامه", "WP": "پردازش",
    "TC": "محاسبه رخداد", "Prg": "برنامه", "Prgs": "برنامه", "Post": "قطعي كردن", "Depost": "بازگشت از قطعي",
    "PrgInserter": "تنظيم كننده برنامه", "PrgModifier": "آخرين اصلاح كننده برنامه",
    "Need": "<لزوم", "Needs": "<لزوم", "Non": "<غير", "No": "<بدون", "Not": "<عدم", "New": "جديد", "Old": "قديم",
    # further words
    "CurrPrice": "بهاي ارزي", "CurrUnitPrice": "بهاي واحد ارزي", "CurrFare": "كرايه ارزي",
    "CurrTax": "ماليات ارزي", "CurrDTax": "عوارض ارزي", "CurrDiscount": "تخفيف ارزي",
    "CurrDirectDiscount": "تخفيف مستقيم ارزي", "CurrDirectFare": "كرايه مستقيم ارزي",
    "CurrDirectTax": "ماليات مستقيم ارزي",
    "AddressBook": "سطر دفتر تلفن و نشاني", "Adj": "تعديل", "Adjust": "تعديل", "Openning": "افتتاحيه",
    "Diff": "تفاوت", "Auto": "خودكار", "CondCurr": "ارز شرط", "CondUnit": "واحد شرط",
    "Confirmed": "تاييد شده", "Contracted": "قرارداد شده", "Cre": "بستانكار", "Deb": "بدهكار", "Cost": "هزينه",
    "DirectDiscount": "تخفيف مستقيم", "DirectFare": "كرايه مستقيم", "DirectTax": "ماليات مستقيم",
    "Direct": "مستقيم", "Inv": "انبار", "Srv": "خدمات", "Refed": "ارجاع شده", "Last": "آخرين", "Man": "دستي",
    "Series": "سري", "MinorAmount": "مقدار فرعي", "Moved": "منتقل شده", "Numbered": "شماره گذاري شده",
    "Operational": "عملياتي", "Range": "محدوده", "Rule": "قانون", "Sp": "ويژه", "Detect": "شناسايي",
    "SpDetect": "شناسايي ويژه", "Exit": "خروج", "WT": "دستمزد", "Cashed": "نقد شده", "Rcv": "دريافتي",
    "Tmpl": "قالب", "Template": "فرم گزارش چاپي", "Transes": "سطرها", "Sales": "فروش",
    "ShouldBeNull": "<عدم تعيين", "ShouldNotBeNull": "<لزوم تعيين", "Date": "تاريخ", "LinkTransDateDiff": "اختلاف تاريخ رخداد پيوندي", "LastManInvoice": "آخرين فاكتور دستي",
    "With": "", "In": "", "Of": "",
}

# Sentences in full, where the rules do not phrase a name well.
CHECK_TEXTS = {
    # The account screen's own checks before posting say these.
    "CK__Accs_DefaultUnit": "حساب فقط ميتواند از يك واحد مقدار يا تعداد استفاده كند ولي واحد مربوط انتخاب نشده است.",
    "CK__Accs_DefaultCurr": "حساب فقط ميتواند از يك واحد پول در عمليات ارزي استفاده كند ولي واحد پول (ارز) مربوط انتخاب نشده است.",
    "IX__MatFinPatStock_PatStockKind": "براي اين نوع انبار قبلا حساب انبار در الگوي مالي كالا تعريف شده است.",
    "CK__MatRepl_Mat1Mat2": "كالاي جايگزين نبايد همان كالاي اصلي باشد.",
    "IX__MatRepl_Mat1Mat2": "اين كالاي جايگزين قبلا براي كالا تعريف شده است.",
    "IX__MatMinorUnits_MatKeyUnit": "اين واحد فرعي قبلا براي كالا تعريف شده است.",
    "IX__SalesCreAccs_AccKey": "اين حساب قبلا به عنوان حساب بستانكار فروش تعريف شده است.",
    "IX__SalesDebAccs_AccKey": "اين حساب قبلا به عنوان حساب بدهكار فروش تعريف شده است.",
    "CK__orva_SysInf_LastManInvoiceNum": "شماره آخرين فاكتور دستي در اطلاعات سيستم نادرست است.",
    "CK__orva_SysInf_LastManInvoiceSeries": "سري آخرين فاكتور دستي در اطلاعات سيستم نادرست است.",
    "CK__orva_SysInf_LastManInvoiceNonZeroSeries": "سري آخرين فاكتور دستي در اطلاعات سيستم نبايد صفر باشد.",
    "_InvPreTransReturnRefMatStockBatchMismatch": "كالا، انبار و بچ رخداد درخواست كالا با رخداد مرجع برگشت آن مطابقت ندارد.",
    "_InvQrtTransReturnRefMatStockBatchMismatch": "كالا، انبار و بچ رخداد رسيد موقت با رخداد مرجع برگشت آن مطابقت ندارد.",
    "_RctCatMDKindMismatch": "نوع مجموعه ستون گزارش چاپي با نوع رسيد مطابقت ندارد.",
    "_InvArtKindArtKeyReadOnly": "نوع و سند برگه انبار قابل تغيير نيست.",
    "_SalesArtDocKindArtKeyReadOnly": "نوع برگه و سند برگه فروش قابل تغيير نيست.",
    "_NonDraftInvArtStockCenterReadOnly": "برگه انبار پيش نويس نيست و انبار و مركز آن قابل تغيير نيست.",
    "_MatStdPriceDateUnitPriceReadOnly": "تاريخ و بهاي واحد بهاي استاندارد كالا قابل تغيير نيست.",
    "_MatStdPriceMatReadOnly": "كالاي بهاي استاندارد قابل تغيير نيست.",
    "_MatFinPatWithOperationalTransReadOnly": "الگوي مالي كالا در رخدادهاي عملياتي بكار رفته است و قابل تغيير نيست.",
    "_MatWithOperationalTransFinPatReadOnly": "كالا داراي رخداد عملياتي است و الگوي مالي آن قابل تغيير نيست.",
    "_MatWithOperationalSalesTransSalesFinPatReadOnly": "كالا داراي رخداد فروش عملياتي است و الگوي مالي فروش آن قابل تغيير نيست.",
    "_InvArtKindTransKindUsed": "اين نوع رخداد قبلا در نوع برگه انبار ديگري بكار رفته است.",
    "_InvPreArtKindTransKindUsed": "اين نوع رخداد قبلا در نوع برگه درخواست كالاي ديگري بكار رفته است.",
    "_InvArtKindOppKindUsed": "اين نوع طرف حساب قبلا در نوع برگه انبار ديگري بكار رفته است.",
    "_SrvPreTransWithSrvTransProformaTransReadOnly": "رخداد درخواست خدمات داراي رخداد انجام خدمات است و سطر پيشفاكتور آن قابل تغيير نيست.",
    "_InvPreTransWithInvTransProformaTransReadOnly": "رخداد درخواست كالا داراي رخداد انبار است و سطر پيشفاكتور آن قابل تغيير نيست.",
    "_SalesADTransKindDocKindMismatch": "نوع رخداد كسور و اضافات فروش با نوع برگه مطابقت ندارد.",
    "_SalesArtADCalcedDateReadOnly": "كسور و اضافات برگه فروش محاسبه شده است و تاريخ آن قابل تغيير نيست.",
    "_CostArtWithArt_TransesReadOnly": "برگه هزينه داراي سند است و سطرهاي آن قابل تغيير نيستند.",
    "_CostArtWithArt_OppsReadOnly": "برگه هزينه داراي سند است و طرف حسابهاي آن قابل تغيير نيستند.",
    "_CostArtWithArtReadOnly": "برگه هزينه داراي سند است و قابل تغيير نيست.",
    "_InvTransInvQrtTransShouldBeConfirmedNotMovedToNFY": "رخداد رسيد موقت مربوط به رخداد انبار بايد تاييد شده و منتقل نشده به سال بعد باشد.",
    # general part
    "CheckBaseMonth__CalenLunar": "\"ماه قمري متناظر با انتهاي سال قبل\" بايد بين 1 و 12 باشد.",
    "CheckBaseMonthLen__CalenLunar": "\"طول ماه قمري متناظر با انتهاي سال قبل\" بايد 29 يا 30 روز باشد.",
    "CheckBaseYear__CalenLunar": "\"سال قمري متناظر با انتهاي سال قبل\" نادرست است.",
    "CheckMonthLenList__CalenLunar": "طول ماههاي سال قمري بايد 29 يا 30 روز باشد.",
    "CheckYear__CalenLunar": "سال قمري نادرست است.",
    "CheckAlertKind__CalenNotes": "نوع هشدار يادداشت تقويم نادرست است.",
    "CheckDay__CalenNotes": "روز يادداشت تقويم نادرست است.",
    "CheckMonth__CalenNotes": "ماه يادداشت تقويم نادرست است.",
    "CheckYear__CalenNotes": "سال يادداشت تقويم نادرست است.",
    "CheckDay__CalenOccasions": "روز مناسبت تقويم نادرست است.",
    "CheckMonth__CalenOccasions": "ماه مناسبت تقويم نادرست است.",
    "CheckType__CalenOccasions": "نوع مناسبت تقويم نادرست است.",
    "CK__Users_Dept": "بخش (شعبه) كاربر نادرست است.",
    "_MDKindMismatchWithTemplate": "نوع مجموعه ستون گزارش چاپي با نوع فرم گزارش چاپي مطابقت ندارد.",
    # accounting, further
    "_Dets_ParentKey_Num_Idx": "شماره تفصيلي در بين تفصيليهاي همگروه تكراري است.",
    "_MatWithSalesTransNeedsSalesFinPat": "كالاي داراي رخداد فروش بايد الگوي مالي فروش داشته باشد.",
    "CK__InvQrtTranses_ConfirmedReturned": "رخداد رسيد موقت برگشت شده بايد تاييد شده باشد.",
    "CK__InvQrtTranses_MovedToNFYReturned": "رخداد رسيد موقت برگشت شده نميتواند به سال بعد منتقل شده باشد.",
    "CK__Transes_OppTransKeyShouldBeNull": "براي اين سطر سند رخداد مقابل نبايد مشخص شود.",
    "CK__Transes_OppTransKeyShouldNotBeNull": "رخداد مقابل سطر سند بايد مشخص شود.",
    "_SalesTransInvTransKindMismatch": "نوع رخداد فروش با رخداد انبار مربوط مطابقت ندارد.",
    "_SalesTransSrvTransKindMismatch": "نوع رخداد فروش با رخداد انجام خدمات مربوط مطابقت ندارد.",
    "_SalesADTransKindRuleMismatch": "نوع رخداد كسور و اضافات فروش با قانون آن مطابقت ندارد.",
    "_SalesADTransSubjectICRuleKindMismatch": "مركز موضوع رخداد كسور و اضافات فروش با نوع قانون آن مطابقت ندارد.",
    "_SalesTransSrvProformaTransSalesArtContractMismatch": "قرارداد سطر پيشفاكتور رخداد انجام خدمات با قرارداد برگه فروش مطابقت ندارد.",
    "_CopyArtsDeptMismatch": "بخش (شعبه) سند مبدا با سند مقصد فراخواني مطابقت ندارد.",
    "_DepostArtNotFound": "سندي كه بايد از حالت قطعي خارج شود يافت نشد.",
    "_DepostArtNotPosted": "سند قطعي نشده است و خروج آن از حالت قطعي معني ندارد.",
    "_DepostDeptArtAccessDenied": "اجازه خارج كردن اسناد اين بخش (شعبه) از حالت قطعي را نداريد.",
    "_DeverifyArtNotFound": "سندي كه بايد از حالت بررسي شده خارج شود يافت نشد.",
    "_DeverifyArtNotVerified": "سند بررسي نشده است و خروج آن از حالت بررسي شده معني ندارد.",
    "_DeverifyDeptArtAccessDenied": "اجازه خارج كردن اسناد اين بخش (شعبه) از حالت بررسي شده را نداريد.",
    "_MoveArtNotFound": "سندي كه بايد جابجا شود يافت نشد.",
    "_MoveArtLocked": "سند قفل شده است و جابجايي آن ميسر نيست.",
    "_MoveArtPosted": "سند قطعي شده است و جابجايي آن ميسر نيست.",
    "_MoveDeptArtAccessDenied": "اجازه جابجايي اسناد اين بخش (شعبه) را نداريد.",
    "_MoveArtDateMismatch": "تاريخ سند با محل جديد آن در ترتيب اسناد مطابقت ندارد.",
    "_ArtIsNotDraft": "سند در وضعيت پيش نويس نيست.",
    "_PostArtNotFound": "سندي كه بايد قطعي شود يافت نشد.",
    "_PostArtNotVerified": "سند هنوز بررسي نشده است و قطعي كردن آن ميسر نيست.",
    "_PostDeptArtAccessDenied": "اجازه قطعي كردن اسناد اين بخش (شعبه) را نداريد.",
    "_VerifyArtNotFound": "سندي كه بايد بررسي شود يافت نشد.",
    "_VerifyArtNotOperational": "سند در وضعيت عملياتي نيست و بررسي آن ميسر نيست.",
    "_VerifyDeptArtAccessDenied": "اجازه بررسي اسناد اين بخش (شعبه) را نداريد.",
    "_DeleteArtLocked": "سند قفل شده است و قابل حذف نيست.",
    "_DeleteArtPosted": "سند قطعي شده است و قابل حذف نيست.",
    "_ArtDeptNotModifiable": "بخش (شعبه) سند قابل تغيير نيست.",
    "_ModifyArtLocked": "سند قفل شده است و قابل اصلاح نيست.",
    "_ModifyArtPosted": "سند قطعي شده است و قابل اصلاح نيست.",
    "_MultiArtUpdInMultiFY": "اصلاح همزمان اسناد چند سال مالي ميسر نيست.",
    "_AppendArtLocked": "سند قفل شده است و افزودن سطر به آن ميسر نيست.",
    "_AppendArtPosted": "سند قطعي شده است و افزودن سطر به آن ميسر نيست.",
    "_DetKindMismatchWithParentOrChild": "\"كلاس\" تفصيلي با سرگروه يا زيرگروههاي آن مطابقت ندارد.",
    "_CannotChangeDetKindInMultiUpdate": "تغيير \"كلاس\" چند تفصيلي به طور همزمان ميسر نيست.",
    "_CannotChangeKindOfProjectDetailWithAuxData": "تفصيلي پروژه داراي اطلاعات تكميلي است و \"كلاس\" آن قابل تغيير نيست.",
    "_ProjectsDetKindNot4": "اطلاعات تكميلي پروژه فقط براي تفصيليهاي از كلاس پروژه قابل تعريف است.",
    "_NonPostedArtExistsBeforePostedDate": "پيش از تاريخ اسناد قطعي شده، سند قطعي نشده وجود دارد.",
    "_CantInsertMultipleDetsProjects": "درج همزمان اطلاعات تكميلي پروژه براي چند تفصيلي ميسر نيست.",
    "_DetKeyCanNotChange": "تفصيلي مربوط به اطلاعات تكميلي پروژه قابل تغيير نيست.",
    "_CopyArtNotFound": "سندي كه بايد فراخواني شود يافت نشد.",
    "_ArtIsAlreadyTotal": "سند قبلا سرجمع شده است.",
    "_ArtIsAlreadyUnTotal": "سند سرجمع نشده است.",
    "_DeleteTransParented": "سطر سند زيرمجموعه سطر سرجمع است و قابل حذف نيست.",
    "_DeleteTransTotal": "سطر سرجمع سند قابل حذف نيست.",
    "_DeleteTransAuxed": "سطر سند در سند جنبي منعكس شده است و قابل حذف نيست.",
    "_NewTransParented": "افزودن سطر زيرمجموعه سطر سرجمع ميسر نيست.",
    "_NewTransTotal": "افزودن سطر سرجمع به سند ميسر نيست.",
    "_NewTransAuxed": "افزودن سطر منعكس در سند جنبي ميسر نيست.",
    "_AuxArtKeyStateMismatch": "وضعيت سند جنبي با سند اصلي مطابقت ندارد.",
    "_Total_Parented_Aux_TransesReadOnly": "سطرهاي سرجمع، زيرمجموعه سرجمع و جنبي سند قابل اصلاح نيستند.",
    "_ModifyTransParentKey": "سطر سرجمع مربوط به سطر سند قابل تغيير نيست.",
    "_ModifyTransTotalState": "وضعيت سرجمع سطر سند قابل تغيير نيست.",
    "_DeleteArtIsTotal": "سند سرجمع شده است و قابل حذف نيست.",
    "_ModifyArtIsTotal": "سند سرجمع شده است و قابل اصلاح نيست.",
    "_AppendArtIsTotal": "سند سرجمع شده است و افزودن سطر به آن ميسر نيست.",
    "_ModifyArtAuxedDate": "سند داراي سند جنبي است و تاريخ آن قابل تغيير نيست.",
    "_AuxArtDateGTMstArtDate": "تاريخ سند جنبي نبايد بعد از تاريخ سند اصلي باشد.",
    "_AuxMstArtDateFYMismatch": "سند جنبي و سند اصلي بايد در يك سال مالي باشند.",
    "_AuxMstDeptMismatch": "بخش (شعبه) سند جنبي با بخش (شعبه) سند اصلي مطابقت ندارد.",
    "_StartDateBetweenAuxMstArtDate": "تاريخ شروع سال مالي نبايد بين تاريخ سند جنبي و سند اصلي آن باشد.",
    "_RctParamsAreReadOnly": "مشخصات رسيد قابل تغيير نيست.",
    "_PriceRefPKLaterThanSelf": "رخداد مرجع بها نبايد بعد از خود رخداد باشد.",
    "_DiffRefPKLaterThanSelf": "رخداد مرجع تفاوت نبايد بعد از خود رخداد باشد.",
    "_PriceRefFKSoonerThanSelf": "رخدادي كه به اين رخداد به عنوان مرجع بها ارجاع دارد نبايد قبل از آن باشد.",
    "_DiffRefFKSoonerThanSelf": "رخدادي كه به اين رخداد به عنوان مرجع تفاوت ارجاع دارد نبايد قبل از آن باشد.",
    "_EffAmntNeg": "مقدار موثر رخداد انبار منفي ميشود.",
    "_PriceRefRem_FKNeg": "مانده رخداد مرجع بها منفي ميشود.",
    "_PriceRefRem_PKNeg": "مانده رخداد مرجع بها منفي ميشود.",
    "_MatInHandNeg": "موجودي كالا منفي ميشود.",
    "_BatchMatInHandNeg": "موجودي بچ كالا منفي ميشود.",
    "_NonDraftInvArtNonMovable": "برگه انبار در وضعيت پيش نويس نيست و جابجايي آن ميسر نيست.",
    "_DraftOperationInvTransesMixed": "رخدادهاي پيش نويس و عملياتي در يك برگه انبار قابل جمع نيستند.",
    "_InvArtKindHasArtNumberByStockReadOnly": "نوع برگه انبار داراي برگه است و نحوه شماره گذاري آن قابل تغيير نيست.",
    "_InvArtArtOSW": "سند برگه انبار متعلق به سيستم ديگري است.",
    "_ArtHasMultipleInvArts": "سند به بيش از يك برگه انبار مربوط است.",
    "_MatReservedNotInHand": "مقدار رزرو شده كالا بيش از موجودي آن است.",
    "_TransMatShouldHaveFinPat": "كالاي رخداد انبار بايد الگوي مالي داشته باشد.",
    "_PriceRefOrDiffRefInDiffFY": "رخداد مرجع بها يا مرجع تفاوت در سال مالي ديگري است.",
    "_EstimatedToRealError": "تبديل بهاي برآوردي به واقعي ميسر نيست.",
    "_NoPriceOppRefPKWithManyFK": "رخداد مرجع مقابل بدون بها نميتواند بيش از يك رخداد مرتبط داشته باشد.",
    "_NotNullPriceRefKey": "مرجع بهاي رخداد انبار بايد مشخص شود.",
    "_NullPriceRefKey": "براي اين رخداد انبار مرجع بها نبايد مشخص شود.",
    "_MatStdPriceDateInsFailed": "درج بهاي استاندارد كالا در اين تاريخ ميسر نيست.",
    "_MatStdPriceDateDelFailed": "حذف بهاي استاندارد كالا در اين تاريخ ميسر نيست.",
    "_NonDraftInvArtDelFailed": "برگه انبار در وضعيت پيش نويس نيست و قابل حذف نيست.",
    "_SpDetRemNeg": "مانده كالاي با شناسايي ويژه منفي ميشود.",
    "_PreTransAmountLessThanTranses": "مقدار رخداد درخواست كالا كمتر از مقدار رخدادهاي انبار مربوط به آن است.",
    "_MatWithTransNeedsFinPat": "كالاي داراي رخداد انبار بايد الگوي مالي داشته باشد.",
    "_MatWithTransFinPatSpDetectChange": "كالا داراي رخداد انبار است و روش شناسايي ويژه الگوي مالي آن قابل تغيير نيست.",
    "_MatFinPatWithTransSpDetectChange": "الگوي مالي كالا در رخدادهاي انبار بكار رفته است و روش شناسايي ويژه آن قابل تغيير نيست.",
    "_InvArtMoveStateError": "وضعيت برگه انبار اجازه جابجايي نميدهد.",
    "_InvArtMoveStateError_Dept": "وضعيت برگه انبار اجازه جابجايي به بخش (شعبه) ديگر نميدهد.",
    "_NewInvoiceHasNum": "فاكتور جديد نبايد شماره داشته باشد.",
    "_NumberedInvoiceMix": "فاكتورهاي شماره گذاري شده و نشده در يك عمليات قابل جمع نيستند.",
    "_SalesArtADNotCalcedShouldBeDraft": "برگه فروشي كه كسور و اضافات آن محاسبه نشده است بايد پيش نويس باشد.",
    "_SalesAuxTransNonExternalSrvTransNotAux": "رخداد انجام خدمات مربوط به رخداد جنبي فروش جنبي نيست.",
    "_SalesArtMixedStateADTransesReadOnly": "رخدادهاي كسور و اضافات برگه فروش با وضعيتهاي مختلف قابل اصلاح نيستند.",
    "_SalesADTransRefSalesArtIsAdj": "برگه فروش مرجع رخداد كسور و اضافات نبايد برگه تعديل باشد.",
    "_AdjAmountOnSoldInvTrans": "تعديل مقدار رخداد انبار فروخته شده ميسر نيست.",
    "_AdjAmountOnAuxSoldInvTrans": "تعديل مقدار رخداد انبار فروخته شده (جنبي) ميسر نيست.",
    "_OldSeriesUsedInInvoices": "سري قبلي در فاكتورها بكار رفته است و قابل تغيير نيست.",
    "_NewSeriesUsedInInvoices": "سري جديد قبلا در فاكتورها استفاده شده است.",
    "_SalesArtMoveNumberedError_Dept": "برگه فروش شماره گذاري شده قابل انتقال به بخش (شعبه) ديگر نيست.",
    "_SalesArtMoveNumberedError": "برگه فروش شماره گذاري شده قابل جابجايي نيست.",
    "_AdjAmountDiffRefMinorUnitMismatch_FK": "واحد فرعي رخداد تعديل مقدار با رخداد مرجع تفاوت آن مطابقت ندارد.",
    "_AdjAmountDiffRefMinorUnitMismatch_PK": "واحد فرعي رخداد مرجع تفاوت با رخدادهاي تعديل مقدار آن مطابقت ندارد.",
    "_StartDateBetweenPriceRefedInvTranses": "تاريخ شروع سال مالي نبايد بين تاريخ رخداد انبار و رخداد مرجع بهاي آن باشد.",
    "_StartDateBetweenDiffRefedInvTranses": "تاريخ شروع سال مالي نبايد بين تاريخ رخداد انبار و رخداد مرجع تفاوت آن باشد.",
    "_WMainInfExistsWSysInfReadOnly": "اطلاعات اصلي حقوق ثبت شده است و اطلاعات سيستمي دستمزد قابل تغيير نيست.",
    "_NonDraftWageArtAutoTransesReadOnly": "سند دستمزد پيش نويس نيست و سطرهاي خودكار آن قابل تغيير نيستند.",
    "_CostTransWithCostInvCrossNonInvRel": "رخداد هزينه جذب شده در رخداد انبار بايد ارتباط با انبار داشته باشد.",
    "_CostInvCrossCostTransNonInvRel": "رخداد هزينه بدون ارتباط با انبار قابل جذب در رخداد انبار نيست.",
    "_CostArtCostContractCanceled": "قرارداد خريد (يا هزينه) برگه هزينه لغو شده است.",
    "_CostContractWithCostArtCancelError": "قرارداد خريد (يا هزينه) داراي برگه هزينه است و لغو آن ميسر نيست.",
    "_AdjPriceRefNegative": "بهاي رخداد مرجع تعديل منفي ميشود.",
    "_MatReplRevDuplicated": "اين دو كالا قبلا به صورت معكوس جايگزين يكديگر تعريف شده اند.",
    "_InvTransedInvQrtTransShouldBeConfirmedNotMovedToNFY": "رخداد رسيد موقتي كه به انبار منتقل شده است بايد تاييد شده و منتقل نشده به سال بعد باشد.",
    "_InvTransInvQrtTransShouldBeConfirmedNotMovedToNFY": "رخداد رسيد موقت رخداد انبار بايد تاييد شده و منتقل نشده به سال بعد باشد.",
    "_InvQrtTransLinkedToCanceledInvPreTrans": "رخداد رسيد موقت به رخداد درخواست كالاي لغو شده مرتبط است.",
    "_InvTransLinkedToCanceledInvPreTrans": "رخداد انبار به رخداد درخواست كالاي لغو شده مرتبط است.",
    "_InvTransDuplicateInvQrtTrans": "رخداد رسيد موقت قبلا در رخداد انبار ديگري استفاده شده است.",
    "_PFYExtRetRefAmountNeg": "مقدار مانده مرجع برگشت سال قبل منفي ميشود.",
    "_SrvTransRetRefAmntNeg": "مقدار مانده مرجع برگشت رخداد انجام خدمات منفي ميشود.",
    "_DiffMatStockCenterBatchMismatch": "كالا، انبار، مركز يا بچ رخداد با رخداد مرجع تفاوت مطابقت ندارد.",
    "_PriceMatStockBatchMismatch": "كالا، انبار يا بچ رخداد با رخداد مرجع بها مطابقت ندارد.",
    "_OppRefPKFKMismatch": "رخداد مرجع مقابل با رخداد مقابل آن مطابقت ندارد.",
    "_MatBatchBasedInvTransMismatch": "بچ دار بودن كالا با بچ رخداد انبار مطابقت ندارد.",
    "_WFPLDTREnumValueFieldsKindMismatch": "نوع فيلد معين كننده و فيلد مقدار رخداد تفكيكي در سطر الگوي مالي حقوق مطابقت ندارد.",
    "_MatCDC_Unit_BatchBasedReadOnly": "كالا داراي رخداد است و تعداد ارقام زيرگروه، واحد و بچ دار بودن آن قابل تغيير نيست.",
    "_MatCDC_Unit_BatchReadOnlyPreTrans": "كالا داراي رخداد درخواست كالا است و تعداد ارقام زيرگروه، واحد و بچ آن قابل تغيير نيست.",
    "_MatCDC_Unit_BatchReadOnlyQrtTrans": "كالا داراي رخداد رسيد موقت است و تعداد ارقام زيرگروه، واحد و بچ آن قابل تغيير نيست.",
    "_MatCDC_UnitReadOnlySrvPreTrans": "كالا در رخداد درخواست خدمات بكار رفته است و تعداد ارقام زيرگروه و واحد آن قابل تغيير نيست.",
    "_MatCDC_UnitReadOnlySrvTrans": "كالا در رخداد انجام خدمات بكار رفته است و تعداد ارقام زيرگروه و واحد آن قابل تغيير نيست.",
    "_SalesArtArtOSW": "سند برگه فروش متعلق به سيستم ديگري است.",
    "_ArtHasMultipleSalesArts": "سند به بيش از يك برگه فروش مربوط است.",
    "_SalesAuxTransUseMinorUnitInvTransNoMinorUnit": "رخداد انبار مربوط به رخداد جنبي فروش واحد فرعي ندارد.",
    "_SalesAuxTransUseMinorUnitSrvTransNoMinorUnit": "رخداد انجام خدمات مربوط به رخداد جنبي فروش واحد فرعي ندارد.",
    "_SalesTransUseMinorUnitInvTransNoMinorUnit": "رخداد انبار مربوط به رخداد فروش واحد فرعي ندارد.",
    "_SalesTransUseMinorUnitSrvTransNoMinorUnit": "رخداد انجام خدمات مربوط به رخداد فروش واحد فرعي ندارد.",
    "_SalesAuxTransNonExternalInvTransKindMismatch": "نوع رخداد انبار مربوط به رخداد جنبي فروش مطابقت ندارد.",
    "_SalesAuxTransExternalReadOnly": "رخداد جنبي فروش خارجي قابل تغيير نيست.",
    "_TransSalesKindOppTransKeyReadOnly": "رخداد مقابل فروش سطر سند قابل تغيير نيست.",
    "_TransInvKindOppTransKeyReadOnly": "رخداد مقابل انبار سطر سند قابل تغيير نيست.",
}

# Foreign keys: referenced kind by the referenced part of the name, where it
# is not a table of TABLES. Role names of users keep the wording of the
# payroll event table.
FK_REF_PARTS = {
    "Inserter": "كاربر (به عنوان تنظيم كننده)",
    "Modifier": "كاربر (به عنوان آخرين اصلاح كننده)",
    "Confirmer": "كاربر (به عنوان تاييد كننده)",
    "Verifier": "كاربر (به عنوان بررسي كننده)",
    "Poster": "كاربر (به عنوان قطعي كننده)",
    "Checker": "كاربر (به عنوان كنترل كننده)",
    "Inspector": "كاربر (به عنوان بازرس)",
    "Returner": "كاربر (به عنوان برگشت دهنده)",
    "Voider": "كاربر (به عنوان باطل كننده)",
    "PrgInserter": "كاربر (به عنوان تنظيم كننده برنامه)",
    "PrgModifier": "كاربر (به عنوان آخرين اصلاح كننده برنامه)",
    "PostInserter": "كاربر (به عنوان تنظيم كننده برنامه قطعي كردن)",
    "PostModifier": "كاربر (به عنوان اصلاح كننده برنامه قطعي كردن)",
    "DepostInserter": "كاربر (به عنوان تنظيم كننده برنامه بازگشت از قطعي)",
    "DepostModifier": "كاربر (به عنوان اصلاح كننده برنامه بازگشت از قطعي)",
    "TCInserter": "كاربر (به عنوان تنظيم كننده برنامه محاسبه رخداد)",
    "TCModifier": "كاربر (به عنوان اصلاح كننده برنامه محاسبه رخداد)",
    "Referer": "انجام دهنده خدمات (به عنوان ارجاع دهنده)",
    "Servicers": "انجام دهنده خدمات",
    "Custs": "مشتري",
    "SalesReps": "نماينده فروش",
    "SalesAgents": "بازارياب",
    "DebSideCalcGroups": "گروه محاسباتي طرف بدهكار",
    "CustCalcGroups": "گروه محاسباتي مشتري",
    "SalesRepCalcGroups": "گروه محاسباتي نماينده فروش",
    "SalesAgentCalcGroups": "گروه محاسباتي بازارياب",
    "Currs": "واحد پول (ارز)",
    "CondCurrs": "واحد پول (ارز) شرط",
    "CondUnits": "واحد مقدار يا تعداد شرط",
    "ResultUnits": "واحد مقدار يا تعداد نتيجه",
    "MinorUnits": "واحد فرعي كالا",
    "PeymentMethods": "روش پرداخت",
    "ContractDets": "تفصيلي قرارداد",
    "ContractVendorDets": "تفصيلي فروشنده قرارداد",
    "VendorDets": "تفصيلي فروشنده",
    "CreDets": "تفصيلي بستانكار",
    "Contracts": "قرارداد",
    "AdjProformas": "قرارداد اصلي (مرجع الحاقيه)",
    "AdjTranses": "سطر قرارداد اصلي (مرجع الحاقيه)",
    "AuxArts": "سند جنبي",
    "MainArts": "سند اصلي",
    "ReturnRefs": "رخداد مرجع برگشت",
    "DiffInvTranses": "رخداد انبار مرجع تفاوت",
    "OppInvTranses": "رخداد انبار مقابل",
    "PriceInvTranses": "رخداد انبار مرجع بها",
    "OppTranses": "سطر سند مقابل",
    "SalesOppTranses": "رخداد فروش مقابل",
    "ICDeliv": "مركز تحويل",
    "Zfd": "فرم نمايش برگه",
    "ZfdArtDlg": "فرم محاوره برگه",
    "ZfdTransDlg": "فرم محاوره رخداد",
    "MD": "مجموعه ستون گزارش چاپي",
    "NFZfd": "فرم نمايش برگه (سال بعد)",
    "NFZfdArtDlg": "فرم محاوره برگه (سال بعد)",
    "NFZfdTransDlg": "فرم محاوره رخداد (سال بعد)",
    "NFMD": "مجموعه ستون گزارش چاپي (سال بعد)",
    "Mat1": "كالاي اصلي",
    "Mat2": "كالاي جايگزين",
    "DefEnum": "عضو معين كننده پيش فرض",
    "DefCurrUnit": "واحد پول (ارز) پيش فرض",
    "DefAmntUnit": "واحد مقدار يا تعداد پيش فرض",
    "FixInf": "مشخصات پايه پرسنلي",
    "EnumsFI": "عضو معين كننده (مشخصات پايه)",
    "EnumsWR": "عضو معين كننده (اطلاعات متغير)",
    "CurrUnitsFI": "واحد پول (ارز) مشخصات پايه",
    "CurrUnitsWR": "واحد پول (ارز) اطلاعات متغير",
    "UnitsFI": "واحد مقدار يا تعداد مشخصات پايه",
    "UnitsWR": "واحد مقدار يا تعداد اطلاعات متغير",
    "WFixDefCurrUnit": "فيلد واحد پول مشخصات پايه",
    "WFixDefAmntUnit": "فيلد واحد مقدار مشخصات پايه",
    "WWRDefCurrUnit": "فيلد واحد پول اطلاعات متغير",
    "WWRDefAmntUnit": "فيلد واحد مقدار اطلاعات متغير",
    "WMainDefCurrUnit": "فيلد واحد پول اطلاعات اصلي",
    "WMainDefAmntUnit": "فيلد واحد مقدار اطلاعات اصلي",
    "WTransDefCurrUnit": "فيلد واحد پول رخداد دستمزد",
    "WTransDefAmntUnit": "فيلد واحد مقدار رخداد دستمزد",
    "ContentFixDef": "فيلد محتوي (مشخصات پايه)",
    "ContentWRDef": "فيلد محتوي (اطلاعات متغير)",
    "ContentMainDef": "فيلد محتوي (اطلاعات اصلي)",
    "ContentTransDef": "فيلد محتوي (رخداد دستمزد)",
    "CurrContentFixDef": "فيلد محتوي ارزي (مشخصات پايه)",
    "CurrContentWRDef": "فيلد محتوي ارزي (اطلاعات متغير)",
    "CurrContentMainDef": "فيلد محتوي ارزي (اطلاعات اصلي)",
    "CurrContentTransDef": "فيلد محتوي ارزي (رخداد دستمزد)",
    "AmntContentFixDef": "فيلد محتوي مقداري (مشخصات پايه)",
    "AmntContentWRDef": "فيلد محتوي مقداري (اطلاعات متغير)",
    "AmntContentMainDef": "فيلد محتوي مقداري (اطلاعات اصلي)",
    "AmntContentTransDef": "فيلد محتوي مقداري (رخداد دستمزد)",
    "AccFixDef": "فيلد حساب (مشخصات پايه)",
    "DTREnumTransDef": "فيلد معين كننده رخداد تفكيكي",
    "DTRValueTransDef": "فيلد مقدار رخداد تفكيكي",
    "Enum1FixDef": "فيلد معين كننده 1 (مشخصات پايه)",
    "Enum1WRDef": "فيلد معين كننده 1 (اطلاعات متغير)",
    "Enum1MainDef": "فيلد معين كننده 1 (اطلاعات اصلي)",
    "Enum1TransDef": "فيلد معين كننده 1 (رخداد دستمزد)",
    "Enum2FixDef": "فيلد معين كننده 2 (مشخصات پايه)",
    "Enum2WRDef": "فيلد معين كننده 2 (اطلاعات متغير)",
    "Enum2MainDef": "فيلد معين كننده 2 (اطلاعات اصلي)",
    "Enum2TransDef": "فيلد معين كننده 2 (رخداد دستمزد)",
    "Enums": "عضو معين كننده",
    "AB1": "سطر دفتر تلفن و نشاني (موضوع رابطه)",
    "AB2": "سطر دفتر تلفن و نشاني (مرتبط)",
}
for _i in range(1, 6):
    FK_REF_PARTS["Dets%d" % _i] = "تفصيلي %d" % _i
    FK_REF_PARTS["Det%dFixDef" % _i] = "فيلد تفصيلي %d (مشخصات پايه)" % _i
    FK_REF_PARTS["CreDets%d" % _i] = "تفصيلي %d بستانكار" % _i
    FK_REF_PARTS["DTCreDets%d" % _i] = "تفصيلي %d بستانكار مستقيم" % _i
    FK_REF_PARTS["TDebDets%d" % _i] = "تفصيلي %d بدهكار موقت" % _i
    FK_REF_PARTS["FDebDets%d" % _i] = "تفصيلي %d بدهكار نهايي" % _i
for _i in range(1, 11):
    FK_REF_PARTS["TariffChangeRules%d" % _i] = "قانون تغيير تعرفه %d" % _i
FK_REF_PARTS.update({
    "CreAccs": "حساب بستانكار", "DTCreAccs": "حساب بستانكار مستقيم",
    "TDebAccs": "حساب بدهكار موقت", "FDebAccs": "حساب بدهكار نهايي",
})

# Referenced kind of a table referring to itself.
FK_SELF = {
    "Arts": ("سند مرجع", "يك يا چند سند وابسته"),
    "Transes": ("سطر سند سرجمع", "يك يا چند سطر زيرمجموعه"),
    "ProformaTranses": ("سطر پيشفاكتور مرجع", "يك يا چند سطر وابسته"),
    "PrnTemplate": ("فرم گزارش چاپي سرگروه", None),
}


def fa(text):
    """Arabic kaf and yeh, no zero-width joiner, single spaces."""
    text = text.replace("\u06a9", "\u0643").replace("\u06cc", "\u064a").replace("\u200c", "")
    return re.sub(r"  +", " ", text).strip()


_CAMEL = re.compile(r"[A-Z][a-z]+|[A-Z]+(?=[A-Z][a-z]|\d|$)|[a-z]+|\d+")


class UnknownWord(Exception):
    pass


def _keys_sorted():
    return sorted(WORDS, key=len, reverse=True)


_KEYS = None


def words(name):
    """Splits a camel-case name into dictionary keys, longest first."""
    global _KEYS
    if _KEYS is None:
        _KEYS = _keys_sorted()
    out = []
    s = name.replace("_", "")
    while s:
        for k in _KEYS:
            if s.startswith(k) and (len(s) == len(k) or not s[len(k)].islower()):
                out.append(k)
                s = s[len(k):]
                break
        else:
            raise UnknownWord("%s (in %s)" % (s, name))
    return out


def phrase(name):
    """Noun phrase of a camel-case name: head last in English, first in Persian."""
    if name in TABLES:
        return TABLES[name]
    parts = re.split(r"(?<=[a-z0-9])(In|With|Of)(?=[A-Z])", name)
    if len(parts) == 3 and parts[0] and parts[2]:
        link = {"In": " در ", "With": " داراي ", "Of": " "}[parts[1]]
        return phrase(parts[0]) + link + phrase(parts[2])
    pre, post = [], []
    for w in words(name):
        v = WORDS[w]
        if not v:
            continue
        if v.startswith("<"):
            pre.append(v[1:])
        else:
            post.insert(0, v)
    post = [ez(w) for w in post[:-1]] + post[-1:]
    return " ".join(pre + post) if (pre or post) else ""


def ez(p):
    """A noun phrase followed by its modifier: كالا -> كالاي, الگو -> الگوي."""
    return p + "ي" if p.endswith(("ا", "و")) else p


def of_record(p, t):
    """"p of t", without saying a word twice: نوع رخداد + رخداد انبار -> نوع رخداد انبار."""
    last = p.split(" ")[-1]
    if t.split(" ")[0] == last:
        return p[: -len(last)] + t
    return "%s %s" % (ez(p), t)


def table_phrase(table):
    if table in TABLES:
        return TABLES[table]
    raise UnknownWord("table " + table)


def _split_subject(x):
    """First record and the rest of a marker subject (AccArt -> Acc, Art)."""
    if "In" in x and re.search(r"[a-z0-9]In[A-Z]", x):
        a, b = re.split(r"(?<=[a-z0-9])In(?=[A-Z])", x, maxsplit=1)
        return a, b
    ws = words(x)
    if len(ws) >= 2:
        return ws[0], "".join(ws[1:])
    return x, ""


def check_text(name):
    """The sentence of a check constraint, unique index or marker name."""
    if name in GIVEN:
        return GIVEN[name]
    if name in CHECK_TEXTS:
        return fa(CHECK_TEXTS[name])
    m = re.match(r"^(CK|IX)__(orva_SysInf|[A-Za-z0-9]+?)(?:_(.+))?$", name)
    if m:
        return fa(_constraint_text(m.group(1), m.group(2), m.group(3) or ""))
    m = re.match(r"^Check(\w+?)__(\w+)$", name)
    if m:
        return fa(_rule_text(m.group(2), m.group(1)))
    if name.startswith("_"):
        return fa(_marker_text(name[1:]))
    raise UnknownWord("name " + name)


def _constraint_text(kind, table, rule):
    t = table_phrase(table)
    if kind == "IX":
        if not rule:
            return "%s تكراري است." % t
        if rule == table:
            return "اين %s قبلا تعريف شده است." % t
        if rule in ("ParentKeyNum", "ParentKey_Num", "ParentKey_Num_Idx"):
            return "شماره %s در بين زيرگروههاي همگروه تكراري است." % t
        return "%s تكراري است." % of_record(phrase(rule), t)
    return _rule_text(table, rule)


def _rule_text(table, rule):
    t = table_phrase(table)

    def of(x):
        # "X of the record"; the system information is one record, said "in" it.
        p = phrase(x)
        return "%s در %s" % (p, t) if table == "orva_SysInf" else of_record(p, t)

    m = re.match(r"^NotNull(.+)$", rule)
    if m:
        return "%s بايد مشخص شود." % of(m.group(1))
    m = re.match(r"^Null(.+)$", rule)
    if m:
        return "در اين حالت %s نبايد مشخص شود." % of(m.group(1))
    m = re.match(r"^Need(.+)$", rule)
    if m:
        return "در اين حالت %s بايد مشخص شود." % of(m.group(1))
    m = re.match(r"^(.+)Range$", rule)
    if m:
        return "%s خارج از محدوده مجاز است." % of(m.group(1))
    m = re.match(r"^(.+)Op$", rule)
    if m:
        return "شرط %s در %s نادرست است." % (phrase(m.group(1)), t)
    return "%s نادرست است." % of(rule)


def _mismatch(x, suffix=""):
    a, b = _split_subject(x)
    if not b:
        return "%s %s مطابقت ندارد." % (phrase(a), suffix or "با ساير اطلاعات")
    return "%s با %s مطابقت ندارد." % (phrase(a), phrase(b))


def _marker_text(s):
    s = re.sub(r"_R$", "", s)
    rules = [
        (r"^(.+?)With(.+)ShouldBeLeaf$",
         lambda x, y: "%s در %s بكار رفته است. بايد عملياتي (فاقد زيرگروه) باقي بماند." % (phrase(x), phrase(y))),
        (r"^(.+?)In(?=[A-Z])(.+)ShouldBeLeaf$",
         lambda x, y: "%s مندرج در %s بايد عملياتي (فاقد زيرگروه) باشد." % (phrase(x), phrase(y))),
        (r"^(.+)ShouldBeLeaf$", lambda x: "%s بايد عملياتي (فاقد زيرگروه) باشد." % phrase(x)),
        (r"^(.+?)With(.+)ShouldRemain(Service|Mat)$",
         lambda x, y, z: "%s در %s بكار رفته است. بايد %s باقي بماند." % (
             phrase(x), phrase(y), {"Service": "خدمت", "Mat": "كالا"}[z])),
        (r"^(.+?)With(.+)ShouldNotCancel$",
         lambda x, y: "%s داراي %s است و نبايد \"لغو\" شود." % (phrase(x), phrase(y))),
        (r"^(.+?)ReturnRef((?:Mat|Cust|Servicer|MinorUnit|Stock|Batch)+)Mismatch$",
         lambda x, y: "%s %s با رخداد مرجع برگشت آن مطابقت ندارد." % (_listing(y), phrase(x))),
        (r"^W(Fix|WR|TR)FieldHasData_(DataType|EnumGroup)ReadOnly$", lambda k, f: _has_data(k, f)),
        (r"^(.+)ShouldRemain(Service|Mat)$",
         lambda x, y: "%s بايد %s باقي بماند." % (phrase(x), {"Service": "خدمت", "Mat": "كالا"}[y])),
        (r"^(.+)ShouldBe(Service|Mat)$",
         lambda x, y: "%s بايد %s باشد." % (phrase(x), {"Service": "خدمت", "Mat": "كالا"}[y])),
        (r"^(.+)ShouldNotCancel$", lambda x: "%s قابل لغو نيست." % phrase(x)),
        (r"^(.+)AdjTransRefShouldBeMain$", lambda x: "مرجع سطر الحاقي %s بايد سطر اصلي باشد." % phrase(x)),
        (r"^CantChangeDeptOf(.+?)With(.+)$",
         lambda x, y: "%s در %s بكار رفته است. تغيير وضعيت بخش (شعبه) ميسر نيست." % (phrase(x), phrase(y))),
        (r"^CantChangeDeptOf(.+)$", lambda x: "بخش (شعبه) %s قابل تغيير نيست." % phrase(x)),
        (r"^CantCopy(.+)ToSelf$", lambda x: "امكان فراخواني %s در خودش وجود ندارد." % phrase(x)),
        (r"^(.+)DeptMismatchWithParent$",
         lambda x: "بخش (شعبه) %s با بخش (شعبه) سرگروه آن مطابقت ندارد." % phrase(x)),
        (r"^(.+)DeptMismatchWithChildren$",
         lambda x: "بخش (شعبه) %s با بخش (شعبه) زيرگروههاي آن مطابقت ندارد." % phrase(x)),
        (r"^(.+)IsServiceMismatchWithParent$",
         lambda x: "خدمت بودن %s با سرگروه آن مطابقت ندارد." % phrase(x)),
        (r"^(.+)IsServiceMismatchWithChildren$",
         lambda x: "خدمت بودن %s با زيرگروههاي آن مطابقت ندارد." % phrase(x)),
        (r"^(.+)DeptMismatch$", lambda x: _dept_mismatch(x)),
        (r"^(.+)DiffFY$", lambda x: "%s و %s بايد در يك سال مالي باشند." % tuple(map(phrase, _split_subject(x)))),
        (r"^StartDateBetween(.+)$",
         lambda x: "تاريخ شروع سال مالي نبايد بين تاريخ %s و %s باشد." % tuple(map(phrase, _split_subject(x)))),
        (r"^StDateGTMin(.+)Date$",
         lambda x: "تاريخ شروع سال مالي نبايد بعد از تاريخ نخستين %s باشد." % phrase(x)),
        (r"^(.+)DateLTStDate$", lambda x: "تاريخ %s نبايد قبل از تاريخ شروع سال مالي باشد." % phrase(x)),
        (r"^(.+)NumRepeated$", lambda x: "شماره %s تكراري است." % phrase(x)),
        (r"^(.+)NumChequeBookRepeated$", lambda x: "شماره %s در دسته چك تكراري است." % phrase(x)),
        (r"^(.+)NumIsNull$", lambda x: "شماره %s مشخص نشده است." % phrase(x)),
        (r"^(.+)Duplicate(.+)$", lambda x, y: "%s در %s تكراري است." % (phrase(y), phrase(x))),
        (r"^Recursive(Parent)?(.+)$",
         lambda p, x: "رابطه %s با سرگروه خود منجر به \"حلقه\" نامحدود شده است." % phrase(x)),
        (r"^TooMany(.+)NumDigits$", lambda x: "%s سرگروه از نظر وضعيت زيرگروه گنجايش كافي ندارد." % phrase(x)),
        (r"^TooMany(.+)Levels$", lambda x: "تعداد سطوح درخت %s به حداكثر رسيده است." % phrase(x)),
        (r"^(.+)UsedIn(.+)CDCReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و تعداد ارقام زيرگروه آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)NonCashReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و نقدي يا غير نقدي بودن آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)MainMatReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و كالاي اصلي آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)DateChangeError$",
         lambda x, y: "%s در %s بكار رفته است و تاريخ آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)ResultsReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و نتايج آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)MainDataReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و اطلاعات اصلي آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)CondDataReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و اطلاعات شرطهاي آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)MoveError$",
         lambda x, y: "%s در %s بكار رفته است و جابجايي آن ميسر نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)AddCondFailed$",
         lambda x, y: "%s در %s بكار رفته است و افزودن شرط به آن ميسر نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)DelCondFailed$",
         lambda x, y: "%s در %s بكار رفته است و حذف شرط آن ميسر نيست." % (phrase(x), phrase(y))),
        (r"^(.+)UsedIn(.+)ReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)Has(.+)ReadOnly$",
         lambda x, y: "%s در %s بكار رفته است و قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)Has(.+)DelError$",
         lambda x, y: "%s در %s بكار رفته است و قابل حذف نيست." % (phrase(x), phrase(y))),
        (r"^(.+)HasData_(.+)ReadOnly$",
         lambda x, y: "%s داراي اطلاعات است و %s آن قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)With(.+)KindUsed$", lambda x, y: "%s داراي %s است." % (phrase(x), phrase(y))),
        (r"^(.+)KindUsed$", lambda x: "%s بكار رفته است و قابل تغيير نيست." % phrase(x + "Kind")),
        (r"^(.+)With(.+)_(.+)ReadOnly$",
         lambda x, y, z: "%s داراي %s است و %s آن قابل تغيير نيست." % (phrase(x), phrase(y), phrase(z))),
        (r"^(.+)With(.+)(?:CantDelete|DelError)$",
         lambda x, y: "%s داراي %s است و قابل حذف نيست." % (phrase(x), phrase(y))),
        (r"^(NonDraft)?(.+)(?:CantDelete|DelError|DelFailed|NotDeletable)$",
         lambda n, x: "%s%s قابل حذف نيست." % (phrase(x), " پيش نويس نيست و" if n else "")),
        (r"^(NonDraft)?(.+?)(Auto)?(Cost)?TransesReadOnly$",
         lambda n, x, a, c: ("%s پيش نويس نيست و سطرهاي %s%sآن قابل تغيير نيستند." % (
             phrase(x), "هزينه " if c else "", "خودكار " if a else "")) if n else (
             "سطرهاي %s%s%s قابل تغيير نيستند." % ("هزينه " if c else "", "خودكار " if a else "", phrase(x)))),
        (r"^NonDraft(.+)NonMovable$", lambda x: "%s پيش نويس نيست و جابجايي آن ميسر نيست." % phrase(x)),
        (r"^NonDraft(.+)ReadOnly$", lambda x: _non_draft(x)),
        (r"^(.+?)With(.+)ReadOnly$", lambda x, y: "%s داراي %s است و قابل تغيير نيست." % (phrase(x), phrase(y))),
        (r"^(.+)ReadOnly$", lambda x: "%s قابل تغيير نيست." % _subject_then(x)),
        (r"^(.+)DataTypeError$", lambda x: "نوع داده %s نادرست است." % phrase(x)),
        (r"^(.+)TransKindMismatch$", lambda x: "%s با نوع رخداد مطابقت ندارد." % phrase(x)),
        (r"^(.+)KindMismatch$", lambda x: "نوع " + _mismatch(x)),
        (r"^(.+)Mismatch$", lambda x: _mismatch(x)),
        (r"^Invalid(.+)MinorUnit$", lambda x: "واحد فرعي %s نادرست است." % phrase(x)),
        (r"^(.+)Canceled$", lambda x: "%s مربوط به %s لغو شده است." % tuple(reversed(list(map(phrase, _split_subject(x)))))),
        (r"^(.+)AlreadyContracted$", lambda x: "براي %s مربوط به %s قبلا قرارداد ثبت شده است." % tuple(reversed(list(map(phrase, _split_subject(x)))))),
        (r"^(.+)(Neg|Negative)$", lambda x, n: "%s منفي ميشود." % phrase(x)),
        (r"^(.+)NotFound$", lambda x: "%s يافت نشد." % phrase(x)),
        (r"^(.+)IsNot(.+)$", lambda x, y: "%s %s نيست." % (phrase(x), phrase(y))),
        (r"^(.+)NotDefined$", lambda x: "%s تعريف نشده است." % phrase(x)),
    ]
    for pat, fn in rules:
        m = re.match(pat, s)
        if m:
            return fn(*m.groups())
    raise UnknownWord("marker _" + s)


def _listing(x):
    """"MatCustServicer" -> "كالا، مشتري و انجام دهنده خدمات"."""
    ps = [phrase(w) for w in words(x)]
    return ps[0] if len(ps) == 1 else "، ".join(ps[:-1]) + " و " + ps[-1]


def _non_draft(x):
    a, b = _split_subject(x)
    if not b:
        return "%s پيش نويس نيست و قابل تغيير نيست." % phrase(a)
    return "%s پيش نويس نيست و %s آن قابل تغيير نيست." % (phrase(a), _listing(b))


def _has_data(kind, field):
    fields, where = {
        "Fix": ("فيلدهاي مشخصات پايه پرسنلي", "در مشخصات پايه تمام پرسنل"),
        "WR": ("فيلدهاي اطلاعات متغير ماهانه", "در اطلاعات متغير ماهانه تمام پرسنل در تمام ماهها"),
        "TR": ("فيلدهاي رخداد دستمزد", "در تمام رخدادهاي دستمزد"),
    }[kind]
    what, empty = {"DataType": ("نوع داده", "خالي"), "EnumGroup": ("گروه معين كننده", "معين نشده")}[field]
    return "تغيير %s براي %s فقط در صورتي ميسر است كه فيلد مزبور %s فاقد محتوي (%s) باشد." % (
        what, fields, where, empty)


def _subject_then(x):
    """"AccTransWith..." phrases, and "X_Y" as "Y of X"."""
    if "_" in x:
        a, b = x.split("_", 1)
        return "%s %s" % (ez(phrase(b)), phrase(a))
    return phrase(x)


def _dept_mismatch(x):
    a, b = _split_subject(x)
    if not b:
        return "بخش (شعبه) %s مطابقت ندارد." % phrase(a)
    return "بخش (شعبه) %s با بخش (شعبه) %s مطابقت ندارد." % (phrase(a), phrase(b))


# The referring records of a delete conflict, where "one or more" needs a
# countable noun.
FK_REFERRING = {
    "WFixInf": "ركورد مشخصات پايه پرسنلي",
    "WMainInf": "ركورد اطلاعات اصلي حقوق",
    "WBPInf": "ركورد اطلاعات پرداخت معوقه",
    "WBPWRInf": "ركورد اطلاعات متغير پرداخت معوقه",
    "orva_SysInf": "ركورد اطلاعات سيستم",
}


def fk_texts(name):
    """(referenced kind, delete pair or None) of a foreign key name."""
    m = re.match(r"^FK__(\w+?)__(\w+)$", name)
    if not m:
        raise UnknownWord("fk " + name)
    table, ref = m.group(1), m.group(2)
    referring = "يك يا چند " + FK_REFERRING.get(table, table_phrase(table))
    if ref == table and table in FK_SELF:
        kind, who = FK_SELF[table]
        return fa(kind), (fa(kind), fa(who or referring))
    if ref == table:
        kind = ez(table_phrase(table)) + " سرگروه"
        return fa(kind), (fa(kind), fa(referring))
    if ref in FK_REF_PARTS:
        kind = FK_REF_PARTS[ref]
    else:
        kind = table_phrase(ref)
    return fa(kind), (fa(kind), fa(referring))
