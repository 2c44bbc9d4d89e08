object ZfdForm1: TZfdForm
  Caption = 'تدوين يك سطر دفتر تلفن و نشاني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
