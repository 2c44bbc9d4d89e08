object ZfdForm1: TZfdForm
  Caption = 'روشهاي تشکيل سند از رخدادهای دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
