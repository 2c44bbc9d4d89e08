object ZfdForm1: TZfdForm
  Caption = 'تدوين سطرهاي يک روش تشکيل سند دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
