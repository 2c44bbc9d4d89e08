object ZfdForm1: TZfdForm
  Caption = 'انواع رخدادهاي دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
