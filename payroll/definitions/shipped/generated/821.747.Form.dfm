object ZfdForm1: TZfdForm
  Caption = 'روشهاي محاسبه دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
