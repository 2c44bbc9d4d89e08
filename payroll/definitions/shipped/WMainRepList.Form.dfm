object ZfdForm1: TZfdForm
  Caption = 'گزارش اصلي دستمزد'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
