object ZfdForm1: TZfdForm
  Caption = 'ارتباط كاربران با انوع رخدادهای دستمزد'
  ClientWidth = 660
  ClientHeight = 575
  XMLData = '<ZFD/>'
end
