object ZfdForm1: TZfdForm
  Caption = 'تعریف يک روش تشکیل سند از رخدادهای دستمزد'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
