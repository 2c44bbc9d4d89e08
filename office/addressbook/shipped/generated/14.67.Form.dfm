object ZfdForm1: TZfdForm
  Caption = 'ارتباط سطرهاي دفتر تلفن و نشاني'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
