object ZfdForm1: TZfdForm
  Caption = 'روش تشکيل سند از رخدادهاي دستمزد'
  ClientWidth = 520
  ClientHeight = 260
  XMLData = '<ZFD/>'
end
